/*
 * Advance drives the simulation: it first moves and ages the living particles, then cuts the step
 * at the start delay and at the ends of passes, and hands each stretch to EmitBetween. That turns
 * rate and bursts into EmitOne calls. `time_`, `rateCarry_` and `burstCycles_` carry emission
 * progress between steps, and Restart resets them. Draw reads the result through CollectTrails and
 * CollectQuads and leaves the particles unchanged.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleModule.h"
#include "engine/particles/StripMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

// Turns counterclockwise and keeps z: (1, 0) by 90 degrees becomes (0, 1).
Vector3 TurnZ(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A frame longer than this many passes of a looping system emits for the last few only.
constexpr int kMaxPassesPerStep = 16;

}  // namespace

ParticleSystem::ParticleSystem() { ParticleModule::Instance().Register(this); }

ParticleSystem::~ParticleSystem() {
  // Find is used rather than Instance so that destruction cannot add a module.
  if (ParticleModule* m = ParticleModule::Find()) m->Unregister(this);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren || !gameObject()) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

// Each system in the family decides by its own state: a paused one resumes with its clock and
// random sequence intact, a playing one is left alone, and a stopped one restarts.
void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) {
    if (s->paused_) {
      s->paused_ = false;
      s->playing_ = true;
    } else if (!s->playing_) {
      s->Restart();
    }
  }
}

void ParticleSystem::Restart() {
  // Seeding comes before the delay is drawn below, so a fixed seed repeats the delay too. Living
  // particles are not cleared here; OnEnable does that itself.
  random_.Seed(useAutoRandomSeed ? Random::Shared().NextU64() : randomSeed);
  playing_ = true;
  emitting_ = true;
  paused_ = false;
  time_ = 0.0;
  rateCarry_ = 0.0;
  burstCycles_.assign(emission.bursts.size(), 0);
  delayLeft_ = std::max(0.0f, main.startDelay.Evaluate(0.0f, random_.Value()));
}

void ParticleSystem::StopOwn(ParticleSystemStopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  // A stopped system must not stay paused, or Advance would return early and leave its remaining
  // particles frozen.
  paused_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* s : Family(withChildren)) s->StopOwn(behavior);
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) {
    // A stopped system is passed over even if particles are still alive. `emitting_` is left as it
    // was, so Play resumes in the same phase.
    if (!s->playing_) continue;
    s->playing_ = false;
    s->paused_ = true;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) s->particles_.clear();
}

// Skips the emission switch, rate and bursts, but EmitOne still applies the particle limit. The
// current place in the duration selects the start values.
void ParticleSystem::Emit(int count) {
  const float t01 = main.duration > 0 ? static_cast<float>(time_ / main.duration) : 0.0f;
  for (int i = 0; i < count; ++i) EmitOne(t01, 0.0f);
}

void ParticleSystem::OnEnable() {
  if (!main.playOnAwake) return;
  particles_.clear();
  Restart();
}

void ParticleSystem::OnDisable() { StopOwn(ParticleSystemStopBehavior::StopEmittingAndClear); }

// The x scale alone stands for the object's size; the absolute value keeps a mirrored object from
// giving negative sizes.
float ParticleSystem::ScaleFactor() const { return gameObject() ? std::fabs(transform()->lossyScale().x) : 1.0f; }

void ParticleSystem::SampleShape(Vector3& position, Vector3& direction) {
  position = {};
  direction = Vector3::up();
  if (!shape.enabled) return;
  switch (shape.shapeType) {
    case ParticleSystemShapeType::Cone: {
      // The farther out along the base a particle starts, the wider it leaves: a fan.
      const float u = random_.Range(-1.0f, 1.0f);
      position = {u * shape.radius, 0, 0};
      // With angle 25, u = 0.5 tilts by 12.5 degrees. At radius 0 a separate draw sets the tilt,
      // since the start position no longer shows where in the fan the particle belongs.
      const float tilt = (shape.radius > 0 ? u : random_.Range(-1.0f, 1.0f)) * shape.angle * Mathf::Deg2Rad;
      direction = {std::sin(tilt), std::cos(tilt), 0};
      break;
    }
    case ParticleSystemShapeType::Circle: {
      const float a = random_.Range(0.0f, shape.arc) * Mathf::Deg2Rad;
      // Thickness 0.5 gives inner 0.5: the draw runs from 0.25 to 1 and its root from 0.5 to 1,
      // the outer half of the radius. Thickness 0 leaves only the rim.
      const float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
      // Uniform over the ring's area.
      const float r = shape.radius * std::sqrt(random_.Range(inner * inner, 1.0f));
      direction = {std::cos(a), std::sin(a), 0};
      position = direction * r;
      break;
    }
    case ParticleSystemShapeType::Box:
      position = {random_.Range(-0.5f, 0.5f) * shape.scale.x, random_.Range(-0.5f, 0.5f) * shape.scale.y, 0};
      break;
  }
  // Turning before adding the offset spins the shape about its own centre and leaves the offset
  // unturned.
  position = TurnZ(position, shape.rotation) + shape.position;
  direction = TurnZ(direction, shape.rotation);
}

// `systemTime01` selects the start settings and `age` is how long before the end of the frame the
// particle was born. At the limit the request is dropped before any random draw.
void ParticleSystem::EmitOne(float systemTime01, float age) {
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  Particle p;
  Vector3 position;
  Vector3 direction;
  SampleShape(position, direction);
  // A draw is taken for each setting even if it is a constant, so changing a setting's mode does
  // not shift the draws that follow.
  p.startLifetime = main.startLifetime.Evaluate(systemTime01, random_.Value());
  const float speed = main.startSpeed.Evaluate(systemTime01, random_.Value());
  p.startSize = main.startSize.Evaluate(systemTime01, random_.Value());
  p.rotation = main.startRotation.Evaluate(systemTime01, random_.Value());
  p.startColor = main.startColor.Evaluate(systemTime01, random_.Value());
  p.randomValue = random_.Value();
  if (p.startLifetime <= 0.0f) return;
  p.remainingLifetime = p.startLifetime;
  // World particles are converted once, at birth, and do not follow the emitter afterwards. Local
  // ones are converted when collected for drawing.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
    p.position = transform()->TransformPoint(position);
    p.velocity = transform()->TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  // Recorded before the catch-up move, so the trail reaches back to the birthplace.
  if (trails.enabled) p.trail.push_back({p.position, 0.0f});
  // Born part way through the frame: catch up on the time it has already lived.
  if (age > 0.0f) {
    p.remainingLifetime -= age;
    if (p.remainingLifetime <= 0.0f) return;
    // At speed 4 an age of 0.25 puts it 1 unit along; gravity acts from the next step on.
    p.position += p.velocity * age;
  }
  particles_.push_back(std::move(p));
}

void ParticleSystem::SimulateParticles(float dt) {
  Vector3 gravity{0, kGravity * main.gravityModifier, 0};
  // Gravity points down in the world, so it is turned into local space; otherwise a tilted emitter
  // would tilt the fall.
  if (main.simulationSpace == ParticleSystemSimulationSpace::Local && gameObject() && gravity.y != 0.0f)
    gravity = transform()->InverseTransformDirection(gravity);
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0.0f) continue;
    // Velocity changes first and the new one moves the particle: from rest, with gravity -9.81 and
    // dt 0.1, y velocity is -0.981 and the move -0.0981.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    if (trails.enabled) {
      // The setting is a fraction: 0.5 of a 4 second life keeps points for 2 seconds.
      const float keep = trails.lifetime.Evaluate(p.normalizedAge(), p.randomValue) * p.startLifetime;
      for (auto& point : p.trail) point.age += dt;
      // Points are appended as they are made, so the oldest come first and everything before the
      // first young enough one can go.
      auto old = std::find_if(p.trail.begin(), p.trail.end(), [&](const ParticleTrailPoint& t) { return t.age <= keep; });
      p.trail.erase(p.trail.begin(), old);
      if (p.trail.empty() || Vector3::Distance(p.trail.back().position, p.position) >= trails.minVertexDistance)
        p.trail.push_back({p.position, 0.0f});
    }
    // Survivors slide down over the dead in their old order. The check avoids moving a particle
    // onto itself, which could lose its trail.
    if (kept != i) particles_[kept] = std::move(p);
    ++kept;
  }
  particles_.resize(kept);
}

// Handles one stretch within a single pass. `tailAge` is the frame time left after `t1`, added to
// each age so particles from an earlier stretch are old enough at the end of the frame.
void ParticleSystem::EmitBetween(double t0, double t1, double tailAge, bool lastSegment) {
  if (!emission.enabled) return;
  const double duration = std::max(1e-6, static_cast<double>(main.duration));
  const float t01 = static_cast<float>(t0 / duration);
  const double span = t1 - t0;
  if (span > 0.0) {
    const double rate = std::max(0.0f, emission.rateOverTime.Evaluate(t01, random_.Value()));
    // The fraction is carried over: 10 a second in steps of 0.016 adds 0.16 each time, so the
    // seventh step reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += rate * span;
    const int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= n;
    // Spread over the stretch, each as old as the time left after its moment.
    for (int i = 0; i < n; ++i) {
      // Births sit at the middles of equal slices: two over 0 to 0.2 fall at 0.05 and 0.15.
      const double at = t0 + span * (i + 0.5) / n;
      EmitOne(static_cast<float>(at / duration), static_cast<float>(t1 - at + tailAge));
    }
  }
  // The burst list may be edited while playing; the counters must match its size before they are
  // indexed.
  if (burstCycles_.size() != emission.bursts.size()) burstCycles_.resize(emission.bursts.size(), 0);
  for (size_t b = 0; b < emission.bursts.size(); ++b) {
    const ParticleBurst& burst = emission.bursts[b];
    int& cycle = burstCycles_[b];
    while (burst.cycleCount <= 0 || cycle < burst.cycleCount) {
      // The smallest interval keeps time moving forward; with an interval of 0 an endlessly
      // repeating burst would never leave this loop.
      const double at = burst.time + static_cast<double>(cycle) * std::max(1e-4f, burst.repeatInterval);
      // A looping pass owns [0, duration): its end is the next pass's start.
      const bool due = at < t1 || (lastSegment && at <= t1 + 1e-9);
      // With duration 5, a burst at exactly 5 fires in the last stretch of a system that does not
      // loop, but not in a looping one.
      const bool past = main.loop ? at >= duration - 1e-9 : at > duration + 1e-9;
      if (!due || past) break;
      // Counted before the probability draw, so a failed burst uses up its cycle and is not tried
      // again next frame.
      ++cycle;
      if (at < t0 - 1e-9) continue;  // belonged to a pass that was skipped
      if (burst.probability < 1.0f && random_.Value() >= burst.probability) continue;
      const int count = static_cast<int>(std::lround(burst.count.Evaluate(static_cast<float>(at / duration), random_.Value())));
      for (int i = 0; i < count; ++i) EmitOne(static_cast<float>(at / duration), static_cast<float>(t1 - at + tailAge));
    }
  }
}

void ParticleSystem::Advance(float deltaSeconds) {
  if (paused_) return;
  const double dt = static_cast<double>(deltaSeconds) * main.simulationSpeed;
  if (dt <= 0.0) return;
  // Runs before emission because EmitOne already ages new particles to the end of the frame; the
  // other order would move them twice. It also runs when stopped, so leftover particles live out
  // their time.
  SimulateParticles(static_cast<float>(dt));
  if (playing_ && emitting_) {
    double remaining = dt;
    if (delayLeft_ > 0.0) {
      // The delay uses up part of the step: 0.5 left in a step of 0.7 leaves 0.2 for emission.
      const double wait = std::min(delayLeft_, remaining);
      delayLeft_ -= wait;
      remaining -= wait;
    }
    const double duration = main.duration;
    // A looping system of zero duration would take empty steps forever in the loop below.
    if (duration <= 0.0) {
      emitting_ = false;
    } else if (remaining > 0.0) {
      // A very long step of a looping system only emits for its last few passes.
      const double longest = duration * kMaxPassesPerStep;
      if (main.loop && remaining > longest) remaining = longest;
      // With duration 5, clock 4.9 and 0.3 to go, a looping system emits for 4.9 to 5 with
      // `tailAge` 0.2, then for 0 to 0.2 with `tailAge` 0.
      while (remaining > 1e-12 && emitting_) {
        const double step = std::min(remaining, duration - time_);
        remaining -= step;
        const bool ends = time_ + step >= duration - 1e-9;
        EmitBetween(time_, time_ + step, remaining, ends && !main.loop);
        time_ += step;
        if (ends) {
          if (main.loop) {
            time_ = 0.0;
            // Each pass fires its bursts anew.
            std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
          } else {
            time_ = duration;
            emitting_ = false;
          }
        }
      }
    }
  }
  // Checked after emission, so a final burst keeps the system playing until its particles die.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::CollectQuads(std::vector<ParticleQuad>& out) const {
  const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local && gameObject();
  const float scale = ScaleFactor();
  const float turn = local ? transform()->eulerAngles().z : 0.0f;
  for (const Particle& p : particles_) {
    const float t = p.normalizedAge();
    ParticleQuad q;
    q.center = local ? transform()->TransformPoint(p.position) : p.position;
    q.size = p.startSize * scale * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t, p.randomValue) : 1.0f);
    // Only local particles turn with the emitter; world ones keep their own angle.
    q.rotation = p.rotation + turn;
    q.color = p.startColor;
    if (colorOverLifetime.enabled) q.color = q.color * colorOverLifetime.color.Evaluate(t, p.randomValue);
    out.push_back(q);
  }
}

void ParticleSystem::CollectTrails(std::vector<StripVertex>& vertices, std::vector<int>& stripLengths) const {
  if (!trails.enabled) return;
  const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local && gameObject();
  const float scale = ScaleFactor();
  for (const Particle& p : particles_) {
    if (p.trail.empty()) continue;
    // The same span SimulateParticles uses to drop points, so u nears 1 at the tail. The floor
    // prevents division by zero.
    const float keep = std::max(1e-6f, trails.lifetime.Evaluate(p.normalizedAge(), p.randomValue) * p.startLifetime);
    const Color tint = trails.inheritParticleColor ? p.startColor : Color::white();
    auto vertex = [&](Vector3 at, float age) {
      const float u = Mathf::Clamp01(age / keep);
      StripVertex v;
      v.position = local ? transform()->TransformPoint(at) : at;
      v.width = p.startSize * scale * trails.widthOverTrail.Evaluate(u, p.randomValue);
      v.color = tint * trails.colorOverTrail.Evaluate(u, p.randomValue);
      return v;
    };
    const size_t before = vertices.size();
    // The head follows the particle itself, as the newest recorded point may lag by up to the
    // minimum vertex distance.
    vertices.push_back(vertex(p.position, 0.0f));
    for (auto it = p.trail.rbegin(); it != p.trail.rend(); ++it)
      if (it->position != p.position) vertices.push_back(vertex(it->position, it->age));
    const int count = static_cast<int>(vertices.size() - before);
    // A lone vertex makes no strip; it is taken back so that the vertices still match
    // `stripLengths`.
    if (count < 2) {
      vertices.resize(before);
      continue;
    }
    stripLengths.push_back(count);
  }
}

std::shared_ptr<Texture> ParticleSystem::DefaultTexture() {
  static std::shared_ptr<Texture> dot;
  // One texture is shared by all systems. A failed creation leaves the pointer null, so the next
  // call tries again.
  if (dot) return dot;
  constexpr int kSize = 64;
  dot = Texture::Create(kSize, kSize, Color::clear());
  if (!dot) return nullptr;
  dot->SetName("ParticleDot");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres map to -1..1: column 0 gives -0.984 and column 63 gives 0.984, so the dot is
      // symmetric.
      const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
      const float r2 = dx * dx + dy * dy;
      // Full in the middle, fading smoothly to nothing at the rim.
      const float a = r2 >= 1.0f ? 0.0f : (1.0f - r2) * (1.0f - r2);
      dot->SetPixel(x, y, Color(1, 1, 1, a));
    }
  }
  dot->Apply();
  return dot;
}

void ParticleSystem::Draw(Graphics& graphics) {
  if (particles_.empty()) return;
  const BlendMode before = graphics.blendMode();
  graphics.SetBlendMode(renderer.blendMode);

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  if (trails.enabled) {
    std::vector<StripVertex> strips;
    std::vector<int> lengths;
    CollectTrails(strips, lengths);
    int at = 0;
    // `at` steps through the strips, which lie back to back.
    for (int n : lengths) {
      StripMesh::Build(strips.data() + at, n, vertices, indices);
      at += n;
    }
    if (!indices.empty())
      graphics.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                             static_cast<int>(indices.size()));
  }

  // The path is stored before loading, so the result, even a null one, is kept until the path
  // changes.
  if (spriteLoadedFor_ != renderer.spritePath) {
    spriteLoadedFor_ = renderer.spritePath;
    sprite_ = renderer.spritePath.empty() ? nullptr : Resources::LoadSprite(renderer.spritePath);
  }
  quads_.clear();
  CollectQuads(quads_);
  if (sprite_ && sprite_->isVector()) {
    // Vector art is rasterised at the size it is drawn; one sprite draw per particle.
    const Vector2 natural = sprite_->size();
    const float longest = std::max(natural.x, natural.y);
    for (const ParticleQuad& q : quads_) {
      // The longer side is fitted to the particle's size: art of 4 by 2 at size 1 is scaled by
      // 0.25 to 1 by 0.5.
      const float s = longest > 0 ? q.size / longest : 0.0f;
      graphics.DrawSprite(*sprite_, Matrix4x4::TRS(q.center, Quaternion::Euler(0, 0, q.rotation), {s, s, 1}), q.color);
    }
  } else {
    const std::shared_ptr<Texture> texture = sprite_ ? sprite_->texture() : DefaultTexture();
    Rect uv{0, 0, 1, 1};
    float aspect = 1.0f;
    if (sprite_ && texture && texture->width() > 0 && texture->height() > 0) {
      const Rect r = sprite_->rect();
      // Cuts the sprite's part out of its texture: a 64 wide frame at x = 128 in a 256 wide
      // texture starts at 0.5 and spans 0.25.
      uv = {r.x / texture->width(), r.y / texture->height(), r.width / texture->width(), r.height / texture->height()};
      // Here width equals the particle's size and height follows: a 64 by 32 frame is half as high
      // as wide.
      aspect = r.width > 0 ? r.height / r.width : 1.0f;
    }
    vertices.clear();
    indices.clear();
    vertices.reserve(quads_.size() * 4);
    indices.reserve(quads_.size() * 6);
    for (const ParticleQuad& q : quads_) {
      const float r = q.rotation * Mathf::Deg2Rad;
      // `ax` and `ay` are half the turned width and height, so adding or subtracting them from the
      // centre gives the corners.
      const Vector2 ax = Vector2{std::cos(r), std::sin(r)} * (q.size * 0.5f);
      const Vector2 ay = Vector2{-std::sin(r), std::cos(r)} * (q.size * aspect * 0.5f);
      const Vector2 c = q.center;
      const int b = static_cast<int>(vertices.size());
      vertices.push_back({c - ax - ay, q.color, {uv.x, uv.y}});
      vertices.push_back({c + ax - ay, q.color, {uv.xMax(), uv.y}});
      vertices.push_back({c + ax + ay, q.color, {uv.xMax(), uv.yMax()}});
      vertices.push_back({c - ax + ay, q.color, {uv.x, uv.yMax()}});
      // Two triangles share the diagonal from `b` to `b + 2`; `b` offsets them to this particle's
      // four vertices.
      indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    graphics.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), texture.get());
  }
  // Puts back the caller's blend mode so that later drawing is unaffected.
  graphics.SetBlendMode(before);
}

}  // namespace wobu
