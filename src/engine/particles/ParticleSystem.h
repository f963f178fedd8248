#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/MinMaxGradient.h"
#include "engine/particles/Particle.h"
#include "engine/particles/StripVertex.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace wobu {

class Sprite;
class Texture;

enum class ParticleSystemSimulationSpace : int32_t { Local = 0, World = 1 };
// Shapes lie in the emitter's x-y plane and emit towards its +y unless said otherwise.
enum class ParticleSystemShapeType : int32_t {
  Cone = 4,     // from a base `radius` wide along x, fanning out up to `angle` from +y
  Box = 5,      // anywhere in a `scale.x` by `scale.y` box, towards +y
  Circle = 10,  // anywhere in a disc of `radius` (its rim when `radiusThickness` is 0), outwards
};
enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
  float time = 0.0f;  // seconds into the system's duration
  MinMaxCurve count = 30.0f;
  int cycleCount = 1;  // 0 repeats until the end of the duration
  float repeatInterval = 0.01f;
  float probability = 1.0f;
};

// One particle as the renderer draws it: a tinted, turned square of the system's sprite.
struct ParticleQuad {
  Vector3 center;   // world space
  float size = 1;   // world units across
  float rotation = 0;  // degrees about z
  Color color = Color::white();
};

// Emits, moves and ages particles. Settings are grouped as the effect designers know them
// (main, emission, shape, colour and size over lifetime, trails, renderer); set them in the
// builder, before the object wakes, or any time later. Every random draw comes from the
// system's own source, seeded from the engine's shared one at each fresh Play (or from
// `randomSeed` when `useAutoRandomSeed` is off, which replays the same effect every time).
//
// The engine moves every active system once a frame after LateUpdate (so particles start from
// where their emitter ended the frame). A system plays when its object becomes active if
// `main.playOnAwake`, and stops and clears when the object is deactivated. It draws itself as a
// renderer (sorting layer and order as every renderer): its particles' trails, then one tinted
// square of its sprite per particle.
class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startDelay = 0.0f;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxCurve startRotation = 0.0f;  // degrees
    MinMaxGradient startColor = Color::white();
    float gravityModifier = 0.0f;  // times the world's 9.81 down
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  // particles a second; a curve runs over the duration
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;  // cone half-angle, degrees
    float radius = 1.0f;
    float radiusThickness = 1.0f;  // circle: 0 emits from the rim, 1 from the whole disc
    float arc = 360.0f;            // circle: degrees of the rim used, from +x
    Vector3 scale{1, 1, 1};        // box size
    Vector3 position{};            // offset of the shape in the emitter
    float rotation = 0.0f;         // turn of the shape about z, degrees
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color = Color::white();  // multiplies the start colour over each particle's life
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = 1.0f;  // multiplies the start size over each particle's life
  };
  struct TrailModule {
    bool enabled = false;
    MinMaxCurve lifetime = 1.0f;  // a fraction of the particle's lifetime
    float minVertexDistance = 0.2f;
    MinMaxCurve widthOverTrail = 1.0f;  // times the particle's size, from head (0) to tail (1)
    bool inheritParticleColor = true;
    MinMaxGradient colorOverTrail = Color::white();
  };
  struct RendererSettings {
    std::string spritePath;  // empty: a soft round dot
    BlendMode blendMode = BlendMode::Alpha;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  TrailModule trails;
  RendererSettings renderer;
  bool useAutoRandomSeed = true;
  uint64_t randomSeed = 0;

  // World gravity the modifier scales.
  static constexpr float kGravity = -9.81f;

  ParticleSystem();
  ~ParticleSystem() override;

  // From the start (after the start delay) unless already playing; resumes a paused system.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Makes `count` particles now, playing or not.
  void Emit(int count);

  // Playing from Play until Stop, or until a system that does not loop has finished its
  // duration and its last particle has died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current pass of the duration.
  float time() const { return static_cast<float>(time_); }
  const std::vector<Particle>& particles() const { return particles_; }

  // One step of the simulation; the engine calls it each frame with the frame's time.
  void Advance(float deltaSeconds);

  // What to draw, in world space: one quad per particle, oldest first.
  void CollectQuads(std::vector<ParticleQuad>& out) const;
  // The particles' trails as strips, head first: `vertices` holds them back to back and
  // `stripLengths` how many vertices each has.
  void CollectTrails(std::vector<StripVertex>& vertices, std::vector<int>& stripLengths) const;

  void Draw(Graphics& graphics) override;
  // The soft round dot particles are drawn with when they name no sprite.
  static std::shared_ptr<Texture> DefaultTexture();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  void Restart();
  void StopOwn(ParticleSystemStopBehavior behavior);
  void SimulateParticles(float dt);
  void EmitBetween(double t0, double t1, double tailAge, bool lastSegment);
  void EmitOne(float systemTime01, float age);
  void SampleShape(Vector3& position, Vector3& direction);
  float ScaleFactor() const;

  std::vector<Particle> particles_;
  std::vector<ParticleQuad> quads_;
  std::shared_ptr<Sprite> sprite_;
  std::string spriteLoadedFor_;
  std::vector<int> burstCycles_;
  Random random_;
  double time_ = 0.0;
  double delayLeft_ = 0.0;
  double rateCarry_ = 0.0;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace wobu
