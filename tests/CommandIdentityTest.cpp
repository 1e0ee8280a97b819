/*
 * Checks that commands and states are found by their exact names and that an unknown name gives a
 * null pointer. Constants are compared by address, so a look-up has to return the registered
 * object itself. The other checks pin display texts and which commands count as automatic.
 */
#include "CommandIdentity.h"
#include "controller/DirectionIdentity.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/StateIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"

#include <gtest/gtest.h>

TEST(CommandIdentity, LookupEdgeCases)
{
    // The call goes through CommandIdentity yet returns a suite constant, so one look-up serves
    // both classes.
    EXPECT_EQ(CommandIdentity::lookup("next"), JRVSuiteCommandIdentity::NEXT);
    EXPECT_EQ(CommandIdentity::lookup("<otua>"), CommandIdentity::AUTO_REVERSE);
    EXPECT_EQ(CommandIdentity::lookup("previous"), JRVSuiteCommandIdentity::PREV);
    EXPECT_EQ(CommandIdentity::lookup(""), nullptr);
    EXPECT_EQ(CommandIdentity::lookup("Next"), nullptr);
    EXPECT_EQ(CommandIdentity::lookup("START RN"), nullptr);
    EXPECT_EQ(StateIdentity::lookup("No Such State"), nullptr);
    EXPECT_EQ(StateIdentity::lookup(""), nullptr);
    EXPECT_EQ(CommandIdentity::NOP->toString(), "no operation");
    EXPECT_TRUE(CommandIdentity::isAutomatic(CommandIdentity::AUTO_FORWARD));
    EXPECT_FALSE(CommandIdentity::isAutomatic(CommandIdentity::NOP));
}

TEST(AnimationVocabulary, NamesTheTransitionsRead)
{
    EXPECT_EQ(StandardAnimationIdentity::SLIDE_OUT_TOP_LEFT->name(), "slide out to top left");
    EXPECT_EQ(DirectionIdentity::DOWN_RIGHT->name(), "down-right");
    // A key is an object: the animation "none" and the direction "none" are different keys.
    EXPECT_NE(static_cast<const void*>(StandardAnimationIdentity::NONE),
              static_cast<const void*>(DirectionIdentity::NONE));
}
