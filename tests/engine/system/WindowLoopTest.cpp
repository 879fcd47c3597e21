#include "engine/system/WindowLoop.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowLoop, DrawsWhatIsAskedUpToSixtyAndThirtyByDefaultOrWithoutTheFocus) {
    struct Case {
        int asked;
        bool hasFocus;
        int drawn;
    };
    for (const auto& [asked, hasFocus, drawn] :
         {Case{60, true, 60}, Case{60, false, 30}, Case{-1, true, 30}, Case{-1, false, 30}, Case{0, true, 30},
          Case{120, true, 60}, Case{120, false, 30}, Case{24, true, 24}, Case{24, false, 24}}) {
        EXPECT_EQ(Engine::PacedFrameRate(asked, hasFocus), drawn)
            << asked << (hasFocus ? " with" : " without") << " the focus";
    }
}

} // namespace
