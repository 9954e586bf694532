// Real numbers written into documents: the text is qpdf's own for the same
// value and places, for the values the viewer writes (Fixed values, page
// boxes, session arguments) and for values at the edges of rounding.
#include <gtest/gtest.h>

#include <qpdf/QUtil.hh>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "viewer/doc/real_numbers.h"

namespace ombra::test {
namespace {

using viewer::RealText;

TEST(RealNumbers, TextIsQpdfsForEdgeValues) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 612.0, 792.0, 1e-17, -1e-17, 5e-17, 0.1, 0.2,
                           0.3, 1.0 / 3, 2.0 / 3, 72.5, 1.0 / 65536, -1.0 / 65536, 32767.99998474121,
                           -32768.0, 0.00005, 0.00015, 0.0005, 0.0015, 2.5, 1e15, 1e16, 1e22, 1e300,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (const double value : values) {
    for (const int places : {0, 1, 3, 4, 6, 16}) {
      EXPECT_EQ(RealText(value, places), QUtil::double_to_string(value, places, true))
          << value << " at " << places << " places";
    }
  }
  EXPECT_EQ(RealText(0.5, 16), "0.5");
  EXPECT_EQ(RealText(612.0, 16), "612");
  EXPECT_EQ(RealText(-0.0, 16), "-0");
}

TEST(RealNumbers, TextIsQpdfsForEveryKindOfValueTheViewerWrites) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<std::int32_t> fixed(INT32_MIN, INT32_MAX);
  std::uniform_real_distribution<double> box(-20000.0, 20000.0);
  std::uniform_int_distribution<int> thousandths(-5000000, 5000000);
  for (int i = 0; i < 20000; ++i) {
    const double fromFixed = static_cast<double>(fixed(random)) / 65536.0;
    ASSERT_EQ(RealText(fromFixed, 16), QUtil::double_to_string(fromFixed, 16, true)) << fromFixed;
    const double boxEdge = box(random);
    ASSERT_EQ(RealText(boxEdge, 4), QUtil::double_to_string(boxEdge, 4, true)) << boxEdge;
    // Typed values, often halfway at the last place asked for.
    const double typed = thousandths(random) / 1000.0 + 0.0005;
    ASSERT_EQ(RealText(typed, 3), QUtil::double_to_string(typed, 3, true)) << typed;
  }
}

}  // namespace
}  // namespace ombra::test
