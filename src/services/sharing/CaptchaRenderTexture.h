#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Camera;
class Texture;

// Takes a picture of what one camera sees (without the UI overlays), for a share card or a
// thumbnail: its camera is drawn once into a new texture of the asked size; the camera and the
// screen's own drawing are as they were afterwards.
class CaptchaRenderTexture : public Behaviour {
 public:
  enum class TextureFormat { RGBA32 = 4, RGB24 = 3 };

  // The camera on this object when left empty.
  Ref<Camera> targetCamera;

  void Awake() override;
  // `depth`, `linear` and `mipmap` are the render target's: a 2D picture has no depth buffer or
  // mip levels here, and colours are always stored as drawn. RGB24 drops the alpha.
  std::shared_ptr<Texture> CaptchaToTexture2D(int width, int height, int depth = 24, bool linear = false,
                                              bool mipmap = false, TextureFormat format = TextureFormat::RGBA32);
};

}  // namespace wobu
