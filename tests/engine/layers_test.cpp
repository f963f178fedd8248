/*
 * Checks the lookup between layer numbers and names in both directions, including renaming a layer
 * and refusing numbers outside the range.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Layers.h"

namespace wobu {
namespace {

TEST(LayersTest, NamesAndNumbers) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("GravityWobu"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
  EXPECT_EQ(Layers::LayerToName(4), "Water");
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(32), "");

  Layers::SetLayerName(12, "GravityWobu");
  EXPECT_EQ(Layers::NameToLayer("GravityWobu"), 12);
  EXPECT_EQ(Layers::LayerToName(12), "GravityWobu");
  Layers::SetLayerName(12, "");
  EXPECT_EQ(Layers::NameToLayer("GravityWobu"), -1);

  // Both numbers lie just outside the range. As -1 is also what a failed NameToLayer returns,
  // passing such a result on is refused with an error and names nothing.
  LogCapture log;
  Layers::SetLayerName(32, "Nowhere");
  Layers::SetLayerName(-1, "Nowhere");
  EXPECT_EQ(log.Count(LogLevel::Error, "out of range"), 2);
  EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
}

}  // namespace
}  // namespace wobu
