/*
 * Ties a collider component to Box2D. Attach picks a body, either the nearest Rigidbody2D's or a
 * static one of its own, then CreateFixtures measures the placement, gets shapes from the subclass
 * through BuildShapes and turns them into fixtures. Changes of shape go through ShapeChanged, and
 * transform changes through SyncFromTransform; both replace the fixtures when needed, while
 * material, density and layer changes adjust the existing ones. Detach undoes Attach, so the body
 * and fixture pointers are held only between the two.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace wobu {
namespace {

// One tolerance serves positions, scale factors and angles in radians; drift within it causes no
// rebuild.
constexpr float kPoseTolerance = 1e-5f;

// Turns the x axis by the rotation and reads its heading in the xy plane, in radians.
float AngleOf(const Transform* t) {
  const Vector3 r = t->rotation() * Vector3::right();
  return std::atan2(r.y, r.x);
}

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= kPoseTolerance && std::fabs(a.y - b.y) <= kPoseTolerance; }

// The remainder folds away whole turns, so angles just either side of pi and -pi count as near.
bool NearAngle(float a, float b) { return std::fabs(std::remainder(a - b, 2.0f * Mathf::PI)) <= kPoseTolerance; }

// The library welds points closer than half a slop; anything that thin makes no shape.
bool UsablePolygon(const b2Vec2* p, int n) {
  if (n < 3) return false;
  float area2 = 0.0f;
  for (int i = 0; i < n; ++i) {
    const b2Vec2& a = p[i];
    const b2Vec2& b = p[(i + 1) % n];
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) return false;
    // The cross products sum to twice the signed area; the sign depends on the winding, so the
    // final test takes the absolute value.
    area2 += b2Cross(a, b);
  }
  return std::fabs(area2) > 4.0f * b2_linearSlop * b2_linearSlop;
}

}  // namespace

void ColliderShapes::Polygon(const Vector2* points, int count, float edgeRadius) {
  // The point arrays have a fixed size, so any other count adds no shape at all.
  if (count < 3 || count > b2_maxPolygonVertices) return;
  Shape s;
  s.count = count;
  for (int i = 0; i < count; ++i) s.points[i] = points[i];
  s.radius = edgeRadius;
  shapes_.push_back(s);
}

void ColliderShapes::Box(Vector2 center, Vector2 size, float edgeRadius) {
  const float hx = size.x * 0.5f;
  const float hy = size.y * 0.5f;
  const Vector2 corners[4] = {center + Vector2{-hx, -hy}, center + Vector2{hx, -hy}, center + Vector2{hx, hy},
                              center + Vector2{-hx, hy}};
  Polygon(corners, 4, edgeRadius);
}

void ColliderShapes::Circle(Vector2 center, float radius) {
  Shape s;
  s.circle = true;
  s.points[0] = center;
  s.count = 1;
  s.radius = radius;
  shapes_.push_back(s);
}

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  // Normally detached in OnDisable; this covers a collider freed without its hooks.
  if (attached_ && Engine::HasCurrent() && PhysicsModule::Find()) Detach();
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool value) {
  if (value == isTrigger_) return;
  isTrigger_ = value;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
  if (material == material_) return;
  material_ = material;
  // Without a body there are no fixtures to update, and the next CreateFixtures reads the stored
  // material. With one, fixtures are changed in place rather than rebuilt, which keeps current
  // contacts alive.
  if (!body_) return;
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
  }
  // Touching pairs mixed the old values when they met.
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (std::find(fixtures_.begin(), fixtures_.end(), c->GetFixtureA()) != fixtures_.end() ||
        std::find(fixtures_.begin(), fixtures_.end(), c->GetFixtureB()) != fixtures_.end()) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

void Collider2D::SetDensity(float density) {
  if (!std::isfinite(density) || density < 0.0f) {
    Log::Warning("Collider density must be zero or more; " + name() + " keeps " + std::to_string(density_) + ".");
    return;
  }
  if (density == density_) return;
  density_ = density;
  if (!body_) return;
  for (b2Fixture* f : fixtures_) f->SetDensity(density);
  // Box2D does not recompute a body's mass when a fixture's density changes; this call does.
  body_->ResetMassData();
  if (Rigidbody2D* rb = rigidbody_.Get()) rb->OnShapesChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Once attached, the stored reference answers; before that, the hierarchy is searched for the
  // body the collider would join.
  if (attached_) return rigidbody_.Get();
  return FindBody();
}

int Collider2D::physicsLayer() const {
  const int layer = gameObject()->layer();
  return (layer >= 0 && layer < LayerMask::kLayerCount) ? layer : 0;
}

Rect Collider2D::bounds() const {
  if (fixtures_.empty() || !body_) {
    const Vector3 p = transform()->position();
    return {p.x, p.y, 0.0f, 0.0f};
  }
  // The limits start inside out, so the first point added replaces all four.
  float minX = std::numeric_limits<float>::max();
  float minY = minX;
  float maxX = -minX;
  float maxY = -minX;
  const b2Transform& xf = body_->GetTransform();
  auto add = [&](b2Vec2 p, float r) {
    minX = std::min(minX, p.x - r);
    minY = std::min(minY, p.y - r);
    maxX = std::max(maxX, p.x + r);
    maxY = std::max(maxY, p.y + r);
  };
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      const auto* c = static_cast<const b2CircleShape*>(shape);
      add(b2Mul(xf, c->m_p), c->m_radius);
    } else if (shape->GetType() == b2Shape::e_polygon) {
      const auto* p = static_cast<const b2PolygonShape*>(shape);
      // The library's thin skin is not part of the authored size; a rounded edge is.
      const float r = p->m_radius > b2_polygonRadius * 1.001f ? p->m_radius : 0.0f;
      for (int i = 0; i < p->m_count; ++i) add(b2Mul(xf, p->m_vertices[i]), r);
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  const b2Vec2 p(worldPoint.x, worldPoint.y);
  for (const b2Fixture* f : fixtures_) {
    if (f->TestPoint(p)) return true;
    // The library's point test leaves out a rounded edge; measure the distance to the core.
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() != b2Shape::e_polygon || shape->m_radius <= b2_polygonRadius * 1.001f) continue;
    b2DistanceInput in;
    in.proxyA.Set(shape, 0);
    in.proxyB.Set(&p, 1, 0.0f);
    in.transformA = f->GetBody()->GetTransform();
    // The point is already in world space, so only the fixture's side needs a transform.
    in.transformB.SetIdentity();
    // Radii are left out so that the distance runs to the polygon's core and can be compared with
    // its radius: a point 0.2 outside a core rounded by 0.3 is a hit.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    if (out.distance <= shape->m_radius) return true;
  }
  return false;
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::OnTransformParentChanged() {
  if (attached_) Reattach();
}

void Collider2D::OnLayerChanged() { Refilter(); }

void Collider2D::ShapeChanged() {
  // A detached collider only keeps the new values; Attach builds from them later.
  if (!attached_) return;
  DestroyFixtures();
  CreateFixtures();
}

void Collider2D::WarnBadShape(const char* what) const {
  if (warned_) return;
  warned_ = true;
  Log::Warning(std::string("The ") + what + " of " + name() + " makes no shape; it collides with nothing.");
}

// Starts at the collider's own object and walks up through the parents, passing over dying bodies
// so that a collider does not join one on its way out.
Rigidbody2D* Collider2D::FindBody() const {
  for (const GameObject* go = gameObject(); go; go = go->parent())
    for (Rigidbody2D* rb : go->GetComponents<Rigidbody2D>())
      if (!rb->dying()) return rb;
  return nullptr;
}

void Collider2D::Attach() {
  if (attached_) return;
  PhysicsModule& module = PhysicsModule::Instance();
  if (Rigidbody2D* rb = FindBody()) {
    // The body must exist before its pointer is copied on the next lines.
    rb->EnsureBody();
    rigidbody_ = rb;
    body_ = rb->body();
    ownsBody_ = false;
    rb->AttachCollider(this);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    const Vector3 p = transform()->position();
    def.position.Set(p.x, p.y);
    def.angle = AngleOf(transform());
    body_ = module.world().CreateBody(&def);
    ownsBody_ = true;
  }
  attached_ = true;
  module.AddCollider(this);
  CreateFixtures();
  // Marks the current transform as handled, so SyncFromTransform does nothing until the stamp
  // changes.
  RecordSync();
}

void Collider2D::Detach() {
  if (!attached_) return;
  PhysicsModule* module = PhysicsModule::Find();
  // Fixtures go first, while body_ and rigidbody_ are still set, because DestroyFixtures uses
  // both. If the module no longer exists, the Box2D pointers are simply dropped.
  if (module) DestroyFixtures();
  fixtures_.clear();
  if (Rigidbody2D* rb = rigidbody_.Get()) rb->DetachCollider(this);
  if (ownsBody_ && body_ && module) module->world().DestroyBody(body_);
  body_ = nullptr;
  ownsBody_ = false;
  rigidbody_.Reset();
  attached_ = false;
  if (module) module->RemoveCollider(this);
}

void Collider2D::Reattach() {
  if (!attached_) return;
  Rigidbody2D* now = FindBody();
  // The same owner means the body can stay. When both sides are null, the collider must also own
  // its static body; if the rigidbody reference has merely gone null, it falls through and
  // attaches afresh.
  if (now == rigidbody_.Get() && (now || ownsBody_)) {
    syncedStamp_ = 0;  // re-measure against the same body
    SyncFromTransform();
    return;
  }
  Detach();
  Attach();
}

void Collider2D::Refilter() {
  // Box2D does not apply the filter again to existing contacts by itself, so a layer change has to
  // request it for each fixture.
  for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider2D::RecordSync() { syncedStamp_ = transform()->changeStamp(); }

bool Collider2D::InStep() const { return syncedStamp_ == transform()->changeStamp(); }

void Collider2D::Measure(Vector2& position, float& angle, Vector2& scale) const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  scale = {s.x, s.y};
  position = {};
  angle = 0.0f;
  const Rigidbody2D* rb = rigidbody_.Get();
  // With no rigidbody, or one on this same object, the body already stands at this transform, so
  // the relative placement stays zero.
  if (!rb || rb->transform() == t) return;
  // Our placement in the body's frame, both read from transforms.
  const Transform* bt = rb->transform();
  const Vector3 bp = bt->position();
  const Vector3 cp = t->position();
  const float ba = AngleOf(bt);
  const b2Rot inv(-ba);
  // Undoes the body's turn: with the body at (1, 0) turned 90 degrees and the collider at (1, 2),
  // the difference (0, 2) becomes (2, 0) in the body's frame.
  const b2Vec2 rel = b2Mul(inv, b2Vec2(cp.x - bp.x, cp.y - bp.y));
  position = {rel.x, rel.y};
  angle = std::remainder(AngleOf(t) - ba, 2.0f * Mathf::PI);
}

void Collider2D::CreateFixtures() {
  if (!body_) return;
  Vector2 position;
  float angle = 0.0f;
  Vector2 scale;
  Measure(position, angle, scale);
  // SyncFromTransform compares later measurements with these to decide whether a rebuild is due.
  builtPosition_ = position;
  builtAngle_ = angle;
  builtScale_ = scale;

  ColliderShapes shapes;
  BuildShapes(shapes, scale);
  // Shapes arrive in the collider object's axes but fixtures live in the body's frame, so each
  // point passes through this transform.
  const b2Transform rel(b2Vec2(position.x, position.y), b2Rot(angle));
  b2FixtureDef def;
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.density = density_;
  def.isSensor = isTrigger_;
  // Lets a fixture be traced back to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  for (const ColliderShapes::Shape& s : shapes.shapes()) {
    if (s.circle) {
      // Circles below the slop, and NaN or infinite radii, are skipped without a warning.
      if (!(s.radius >= b2_linearSlop) || !std::isfinite(s.radius)) continue;
      b2CircleShape circle;
      circle.m_p = b2Mul(rel, b2Vec2(s.points[0].x, s.points[0].y));
      circle.m_radius = s.radius;
      def.shape = &circle;
      // Box2D clones the shape, so the local one may go out of scope.
      fixtures_.push_back(body_->CreateFixture(&def));
    } else {
      b2Vec2 points[b2_maxPolygonVertices];
      for (int i = 0; i < s.count; ++i) points[i] = b2Mul(rel, b2Vec2(s.points[i].x, s.points[i].y));
      if (!UsablePolygon(points, s.count)) continue;  // scaled to nothing (a pop-in at scale 0)
      b2PolygonShape polygon;
      polygon.Set(points, s.count);
      // The radius rounds the polygon outward from its vertices and is kept from going below
      // Box2D's own skin.
      if (s.radius > 0.0f && std::isfinite(s.radius)) polygon.m_radius = std::max(s.radius, b2_polygonRadius);
      def.shape = &polygon;
      fixtures_.push_back(body_->CreateFixture(&def));
    }
  }
  if (Rigidbody2D* rb = rigidbody_.Get()) rb->OnShapesChanged();
}

void Collider2D::DestroyFixtures() {
  if (body_)
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  // Noted before clearing, so the rigidbody is told only when fixtures were really removed.
  const bool had = !fixtures_.empty();
  fixtures_.clear();
  if (had)
    if (Rigidbody2D* rb = rigidbody_.Get()) rb->OnShapesChanged();
}

void Collider2D::SyncFromTransform() {
  if (!attached_) return;
  const Transform* t = transform();
  const uint64_t stamp = t->changeStamp();
  // An unchanged stamp makes the call cheap for objects that did not move.
  if (stamp == syncedStamp_) return;
  syncedStamp_ = stamp;
  if (ownsBody_ && body_) {
    const Vector3 p = t->position();
    const float a = AngleOf(t);
    const b2Vec2 cur = body_->GetPosition();
    // A static body is moved only when its pose differs, so a pure scale change leaves it in
    // place.
    if (cur.x != p.x || cur.y != p.y || !NearAngle(body_->GetAngle(), a)) body_->SetTransform(b2Vec2(p.x, p.y), a);
  }
  Vector2 position;
  float angle = 0.0f;
  Vector2 scale;
  Measure(position, angle, scale);
  // A child collider carried along by its body keeps the same relative placement and needs no
  // rebuild; moving or turning it against the body, or rescaling it, does.
  if (!Near(position, builtPosition_) || !NearAngle(angle, builtAngle_) || !Near(scale, builtScale_)) {
    DestroyFixtures();
    CreateFixtures();
  }
}

}  // namespace wobu
