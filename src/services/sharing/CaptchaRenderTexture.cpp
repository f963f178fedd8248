/*
 * Draws one camera into a new texture through the render module and makes the result opaque when
 * RGB24 is asked for. Without a camera or an active renderer the caller gets null, so the result
 * must be tested.
 */
#include "services/sharing/CaptchaRenderTexture.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"

namespace wobu {

void CaptchaRenderTexture::Awake() {
  // A camera assigned beforehand is kept.
  if (!targetCamera) targetCamera = gameObject()->GetComponent<Camera>();
}

std::shared_ptr<Texture> CaptchaRenderTexture::CaptchaToTexture2D(int width, int height, int /*depth*/, bool /*linear*/,
                                                                  bool /*mipmap*/, TextureFormat format) {
  RenderModule* module = Engine::Current().GetModule<RenderModule>();
  if (!targetCamera || !module || module->mode() == RenderMode::None) {
    Log::Error("No picture of the camera: nothing is drawn in this run.");
    return nullptr;
  }
  auto picture = module->RenderCameraToTexture(*targetCamera, width, height);
  if (picture && format == TextureFormat::RGB24) {
    for (int y = 0; y < picture->height(); ++y)
      for (int x = 0; x < picture->width(); ++x) {
        Color c = picture->GetPixel(x, y);
        // Only alpha is overwritten: (0.2, 0.4, 0.6, 0.5) becomes (0.2, 0.4, 0.6, 1), with the
        // colour not rescaled.
        c.a = 1.0f;
        picture->SetPixel(x, y, c);
      }
    picture->Apply();
  }
  return picture;
}

}  // namespace wobu
