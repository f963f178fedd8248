#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace wobu {

// Shared by an object and every Ref to it; flips to dead when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base of everything that lives in a scene (objects and components): a name, an id and a
// life token that weak references watch.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int64_t GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 protected:
  friend class ObjectRegistry;
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
  int64_t instanceId_;
};

}  // namespace wobu
