/*
 * Plays a fading flash and a camera shake each time its object is switched on. OnEnable stamps the
 * real time and starts the shake, and Update derives the alpha from that stamp until the flash is
 * spent, so a held game does not hold the flash.
 */
#include "run/controller/FeverBurst.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/camera/CameraShake.h"
#include "run/controller/RunUi.h"

namespace wobu {

FeverBurst* FeverBurst::Build(Transform* ui, CameraShake* shake) {
  RectTransform* rt = RunUi::Stretch("FeverFlash", ui);
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->SetColor(Color(1.0f, 0.93f, 0.7f, 0.0f));
  image->raycastTarget = false;
  auto* burst = rt->gameObject()->AddComponent<FeverBurst>();
  burst->flash = image;
  burst->shake = shake;
  rt->gameObject()->SetActive(false);
  burst->built_ = true;
  return burst;
}

void FeverBurst::OnEnable() {
  // Build sets built_ last, so an enable that comes while it is still assembling the object starts
  // nothing.
  if (!built_) return;
  since_ = Time::realtimeSinceStartupAsDouble();
  if (flash) flash->SetEnabled(true);
  if (shake) shake->Shake(kShakeAmplitude, kShakeSeconds);
  Update();
}

float FeverBurst::FlashAlpha() const { return flash ? flash->color().a : 0.0f; }

void FeverBurst::Update() {
  if (since_ < 0.0 || !flash) return;
  const float t = static_cast<float>(Time::realtimeSinceStartupAsDouble() - since_);
  const float k = 1.0f - Mathf::Clamp01(t / kFlashSeconds);
  Color c = flash->color();
  // Halfway through, k is 0.5 and the alpha 0.7 x 0.25 = 0.175.
  c.a = kFlashAlpha * k * k;
  flash->SetColor(c);
  if (t >= kFlashSeconds) {
    // Spent: a clear full-screen image would still cost a blend of every pixel each frame.
    since_ = -1.0;
    flash->SetEnabled(false);
  }
}

}  // namespace wobu
