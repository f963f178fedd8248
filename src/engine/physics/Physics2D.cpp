/*
 * Answers point, shape and ray queries against the module's Box2D world and forwards the physics
 * settings to it. Each query first syncs transforms, then lets the library propose fixtures, drops
 * those that fail the layer and trigger filter, and either stops at the first exact match or
 * narrows down to the nearest hit. Fixtures lead back to their Collider2D through the user data
 * pointer.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace wobu {
namespace {

// Rays longer than this are cut to it (the library needs two finite end points).
constexpr float kLongestRay = 100000.0f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The filter shared by overlaps and rays. A fixture without a collider never passes, because there
// would be nothing to report to the caller.
bool Passes(b2Fixture* f, int layerMask, bool hitTriggers) {
  const Collider2D* c = ColliderOf(f);
  if (!c) return false;
  if (f->IsSensor() && !hitTriggers) return false;
  return LayerMask(layerMask).Contains(c->physicsLayer());
}

// Collects the first shape that passes the mask and the exact test.
template <typename Test>
class FirstOverlap : public b2QueryCallback {
 public:
  FirstOverlap(int layerMask, bool hitTriggers, Test test) : mask_(layerMask), triggers_(hitTriggers), test_(test) {}
  bool ReportFixture(b2Fixture* f) override {
    // Returning true asks the library for the next candidate, false ends the query. The result is
    // the first match in the library's tree order, not the nearest or topmost one.
    if (!Passes(f, mask_, triggers_) || !test_(f)) return true;
    found = ColliderOf(f);
    return false;
  }
  Collider2D* found = nullptr;

 private:
  int mask_;
  bool triggers_;
  Test test_;
};

template <typename Test>
Collider2D* QueryFirst(const b2AABB& box, int layerMask, Test test) {
  // The sync has to come before the query: the world searches by the bodies' own placements, so a
  // transform moved by code would otherwise be found at its old place.
  PhysicsModule& m = PhysicsModule::Instance();
  m.SyncTransforms();
  FirstOverlap<Test> q(layerMask, m.queriesHitTriggers(), test);
  m.world().QueryAABB(&q, box);
  return q.found;
}

Collider2D* OverlapShape(const b2Shape& shape, const b2Transform& xf, int layerMask) {
  b2AABB box;
  // The world box of the placed shape only gathers candidates. A turned box has a larger bounding
  // box than itself, so b2TestOverlap makes the real decision.
  shape.ComputeAABB(&box, xf, 0);
  return QueryFirst(box, layerMask, [&](b2Fixture* f) {
    return b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform());
  });
}

// Keeps the nearest hit by shortening the ray as it goes. The library reports fixtures in no
// particular order: after hits at 0.8 and then 0.3 of the length, one at 0.5 is no longer
// reported, so the last hit recorded is the nearest.
class ClosestRay : public b2RayCastCallback {
 public:
  ClosestRay(int layerMask, bool hitTriggers) : mask_(layerMask), triggers_(hitTriggers) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!Passes(f, mask_, triggers_)) return -1.0f;  // look through it
    hit = f;
    hitPoint = point;
    hitNormal = normal;
    hitFraction = fraction;
    return fraction;  // only nearer ones from now on
  }
  b2Fixture* hit = nullptr;
  b2Vec2 hitPoint;
  b2Vec2 hitNormal;
  float hitFraction = 0.0f;

 private:
  int mask_;
  bool triggers_;
};

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsModule::Instance().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { PhysicsModule::Instance().SetGravity(gravity); }

int Physics2D::velocityIterations() { return PhysicsModule::Instance().velocityIterations(); }
void Physics2D::SetVelocityIterations(int iterations) {
  PhysicsModule& m = PhysicsModule::Instance();
  // The module sets both counts together, so the other one is passed back unchanged.
  m.SetIterations(iterations, m.positionIterations());
}
int Physics2D::positionIterations() { return PhysicsModule::Instance().positionIterations(); }
void Physics2D::SetPositionIterations(int iterations) {
  PhysicsModule& m = PhysicsModule::Instance();
  m.SetIterations(m.velocityIterations(), iterations);
}

bool Physics2D::queriesHitTriggers() { return PhysicsModule::Instance().queriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool value) { PhysicsModule::Instance().SetQueriesHitTriggers(value); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsModule::Instance().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !PhysicsModule::Instance().LayersCollide(layer1, layer2);
}

void Physics2D::SyncTransforms() { PhysicsModule::Instance().SyncTransforms(); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  const b2Vec2 p(point.x, point.y);
  b2AABB box;
  // A tiny margin gives the search box some extent around the point.
  box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
  // Shapes are found by their boxes, which take in a rounded edge; the exact test is the collider's.
  return QueryFirst(box, layerMask, [point](b2Fixture* f) { return ColliderOf(f)->OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) return nullptr;
  b2PolygonShape box;
  // SetAsBox takes half extents: a size of (2, 1) becomes 1 and 0.5.
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  return OverlapShape(box, b2Transform(b2Vec2(point.x, point.y), b2Rot(angle * Mathf::Deg2Rad)), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  if (!(radius > 0.0f) || !std::isfinite(radius)) return nullptr;
  b2CircleShape circle;
  circle.m_radius = radius;
  return OverlapShape(circle, b2Transform(b2Vec2(point.x, point.y), b2Rot(0.0f)), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D result;
  const Vector2 dir = direction.normalized();
  // A direction that normalizes to zero, a distance that is zero, negative or NaN, or an origin
  // that isn't finite gives an empty hit. An infinite distance passes here and is cut on the next
  // line.
  if (dir.sqrMagnitude() == 0.0f || !(distance > 0.0f) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
    return result;
  const float length = std::fmin(distance, kLongestRay);
  PhysicsModule& m = PhysicsModule::Instance();
  m.SyncTransforms();
  ClosestRay ray(layerMask, m.queriesHitTriggers());
  const b2Vec2 from(origin.x, origin.y);
  const b2Vec2 to(origin.x + dir.x * length, origin.y + dir.y * length);
  m.world().RayCast(&ray, from, to);
  if (!ray.hit) return result;
  result.collider = ColliderOf(ray.hit);
  result.rigidbody = result.collider->attachedRigidbody();
  result.transform = result.collider->transform();
  result.point = {ray.hitPoint.x, ray.hitPoint.y};
  result.normal = {ray.hitNormal.x, ray.hitNormal.y};
  result.fraction = ray.hitFraction;
  // The fraction refers to the cut length, not to the distance asked for. With the default
  // infinite distance, a hit 25 units away has fraction 0.00025 of 100000, which gives 25 again.
  result.distance = ray.hitFraction * length;
  return result;
}

}  // namespace wobu
