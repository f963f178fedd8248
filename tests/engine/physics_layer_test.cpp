// Named layers, the collision matrix, and layer changes while things touch.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "physics_scene.h"

namespace wobu {
namespace {

using namespace physics_test;

// Layers are numbered 0 to 31, one bit each in a mask, so 32 and -1 probe just past both ends. An
// unknown name gives -1, not layer 0, which would be mistaken for Default.
TEST(PhysicsLayers, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayerAnywhere"), -1);
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");

  const int a = LayerMask::Register("LayerTestA");
  const int b = LayerMask::Register("LayerTestB");
  EXPECT_GE(a, LayerMask::kFirstUserLayer);
  EXPECT_NE(a, b);
  EXPECT_EQ(LayerMask::Register("LayerTestA"), a);  // registering again finds it
  EXPECT_EQ(LayerMask::NameToLayer("LayerTestB"), b);
  EXPECT_EQ(LayerMask::LayerToName(a), "LayerTestA");
  EXPECT_EQ(LayerMask::GetMask({"Default", "LayerTestB"}), 1 | (1 << b));

  LogCapture log;
  // An unknown name is left out of the mask with a warning, and the known names still count.
  EXPECT_EQ(LayerMask::GetMask({"LayerTestA", "Missing"}), 1 << a);
  EXPECT_FALSE(LayerMask::SetLayerName(0, "Renamed"));
  EXPECT_FALSE(LayerMask::SetLayerName(40, "Far"));
  EXPECT_FALSE(LayerMask::SetLayerName(b, "LayerTestA"));  // taken by another layer
  EXPECT_EQ(LayerMask::Register(""), -1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Missing"), 1);
  // Four calls were refused, with one error each: renaming layer 0, naming layer 40, reusing a
  // name held by another layer, and the bad Register call.
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 4);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

// A box dropped on a floor; each on a layer. Whether it lands follows the matrix.
struct MatrixCase {
  const char* name;
  // Layers are given by name because the rows are built before the test body registers them and
  // their numbers are known.
  const char* boxLayer;
  const char* floorLayer;
  bool lands;
};

class PhysicsLayerMatrix : public ::testing::TestWithParam<MatrixCase> {};

// Drops a box from 2 onto the floor for 60 frames, or 1.2 s. If the layers collide, it rests at
// half its height, 0.5. If they don't, it falls about 7 and is far below -1 by then.
TEST_P(PhysicsLayerMatrix, BoxOnFloor) {
  const MatrixCase& tc = GetParam();
  Harness h(OneStepPerFrame());
  // Registering must come before the lookups by name below, which would otherwise return -1. Each
  // row runs this again and gets the same layers back.
  const int player = LayerMask::Register("MatrixPlayer");
  const int ghost = LayerMask::Register("MatrixGhost");
  Physics2D::IgnoreLayerCollision(player, ghost);
  Physics2D::IgnoreLayerCollision(ghost, ghost);
  // Asked in the reverse order from the way it was set, since an ignored pair holds both ways
  // round. The next check shows that player against player is untouched.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ghost, player));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(player, player));

  GameObject* floor = MakeFloor();
  floor->SetLayer(LayerMask::NameToLayer(tc.floorLayer));
  GameObject* box = MakeBox("Box", {0.0f, 2.0f}, {1, 1});
  box->SetLayer(LayerMask::NameToLayer(tc.boxLayer));
  auto* log = box->AddComponent<ContactLog>();
  h.Frames(60);
  EXPECT_EQ(log->Count("enter"), tc.lands ? 1 : 0);
  if (tc.lands) {
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
  } else {
    EXPECT_LT(box->transform()->position().y, -1.0f);
  }
}

// Player and ghost appear in both orders, so the result cannot depend on which of them is the
// moving one. Ghost on ghost covers a layer that ignores itself.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsLayerMatrix,
                         ::testing::Values(MatrixCase{"DefaultOnDefault", "Default", "Default", true},
                                           MatrixCase{"PlayerOnDefault", "MatrixPlayer", "Default", true},
                                           MatrixCase{"PlayerOnPlayer", "MatrixPlayer", "MatrixPlayer", true},
                                           MatrixCase{"PlayerOnGhost", "MatrixPlayer", "MatrixGhost", false},
                                           MatrixCase{"GhostOnPlayer", "MatrixGhost", "MatrixPlayer", false},
                                           MatrixCase{"GhostOnGhost", "MatrixGhost", "MatrixGhost", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsLayers, MovingAnObjectToAnotherLayerAtRunTimeTakesEffect) {
  Harness h(OneStepPerFrame());
  const int wobu = LayerMask::Register("RuntimeWobu");
  const int passThrough = LayerMask::Register("RuntimePass");
  // Set before anything is on the second layer, so the first landing is still an ordinary one,
  // with the collider on its default layer.
  Physics2D::IgnoreLayerCollision(passThrough, wobu);
  GameObject* floor = MakeFloor();
  floor->SetLayer(wobu);
  // The shape on a child, as blocks carry it; the child's layer is the one that counts.
  GameObject* root = GameObject::Create("Wobu");
  root->transform()->SetPosition({0, 2, 0});
  root->AddComponent<Rigidbody2D>();
  GameObject* collider = GameObject::Create("Collider", root->transform());
  collider->AddComponent<BoxCollider2D>();
  auto* log = collider->AddComponent<ContactLog>();
  h.Frames(60);
  ASSERT_EQ(log->Count("enter"), 1);
  ASSERT_NEAR(root->transform()->position().y, 0.5f, 0.05f);

  // The root has the body but no shape, so its layer plays no part in the contact and the box must
  // stay at 0.5.
  root->SetLayer(passThrough);  // the body's object: changes nothing
  h.Frames(10);
  EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.05f);

  // The touch already exists, so refusing new contacts is not enough: the old one must end, with
  // one exit, and the body must be set moving. In 0.8 s it falls about 3, well past -1.
  collider->SetLayer(passThrough);  // resting and asleep: it still drops
  h.Frames(40);
  EXPECT_EQ(log->Count("exit"), 1);
  EXPECT_LT(root->transform()->position().y, -1.0f);
}

// Here no object changes layer after landing; only the matrix does. The box is never given a
// layer, so it is on Default, and the pair to ignore is the floor's layer with Default.
TEST(PhysicsLayers, ChangingTheMatrixAtRunTimeTakesEffectOnTouchingPairs) {
  Harness h(OneStepPerFrame());
  const int a = LayerMask::Register("MatrixRuntimeA");
  GameObject* floor = MakeFloor();
  floor->SetLayer(a);
  GameObject* box = MakeBox("Box", {0.0f, 1.0f}, {1, 1});
  h.Frames(60);
  ASSERT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
  Physics2D::IgnoreLayerCollision(a, LayerMask::kDefault);
  h.Frames(40);
  EXPECT_LT(box->transform()->position().y, -1.0f);
  // Passing false makes the pair collide again, and the query has to report it.
  Physics2D::IgnoreLayerCollision(a, LayerMask::kDefault, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(a, LayerMask::kDefault));

  LogCapture log;
  // Layer 32 is one past the last, so the call must log an error rather than set a bit outside the
  // matrix.
  Physics2D::IgnoreLayerCollision(a, 32);
  EXPECT_EQ(log.Count(LogLevel::Error, "IgnoreLayerCollision"), 1);
}

}  // namespace
}  // namespace wobu
