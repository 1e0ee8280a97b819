/*
 * Checks the fixed sets of command, state, animation, direction and tide keys. Commands from both
 * command classes are found by name through one lookup, and results are compared by pointer, so a
 * name must lead back to the very object that the list holds. The counts pin the size of each
 * vocabulary, and adding or removing a key means changing them here.
 */
#include "CommandIdentity.h"
#include "controller/DirectionIdentity.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/StateIdentity.h"
#include "controller/TideIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// Collects the names in a set, so two keys that share a name make the result smaller than the list
// they came from.
template <typename T>
QSet<QString> namesOf(const QList<const T*>& all)
{
    QSet<QString> names;
    for (const T* identity : all)
        names.insert(identity->name());
    return names;
}
}

TEST(CommandIdentity, EveryCommandRoundTripsThroughTheSharedRegistry)
{
    ASSERT_EQ(CommandIdentity::all().size(), 4);
    ASSERT_EQ(JRVSuiteCommandIdentity::all().size(), 35);
    for (const CommandIdentity* command : CommandIdentity::all())
        EXPECT_EQ(CommandIdentity::lookup(command->name()), command) << command->name().toStdString();
    for (const JRVSuiteCommandIdentity* command : JRVSuiteCommandIdentity::all())
        EXPECT_EQ(CommandIdentity::lookup(command->name()), command) << command->name().toStdString();
    // The union reaches 4 + 35 = 39 only if no name repeats within a list or across the two.
    QSet<QString> names = namesOf(CommandIdentity::all()) + namesOf(JRVSuiteCommandIdentity::all());
    EXPECT_EQ(names.size(), 39);
}

TEST(CommandIdentity, LookupEdgeCases)
{
    EXPECT_EQ(CommandIdentity::lookup("next"), JRVSuiteCommandIdentity::NEXT);
    EXPECT_EQ(CommandIdentity::lookup("<otua>"), CommandIdentity::AUTO_REVERSE);
    // The text may differ from the constant's name: "previous" finds PREV.
    EXPECT_EQ(CommandIdentity::lookup("previous"), JRVSuiteCommandIdentity::PREV);
    EXPECT_EQ(CommandIdentity::lookup(""), nullptr);
    // Matching is case-sensitive, and a miss gives null rather than an error.
    EXPECT_EQ(CommandIdentity::lookup("Next"), nullptr);
    EXPECT_EQ(CommandIdentity::lookup("START RN"), nullptr);
    EXPECT_EQ(StateIdentity::lookup("No Such State"), nullptr);
    EXPECT_EQ(StateIdentity::lookup(""), nullptr);
    EXPECT_EQ(CommandIdentity::NOP->toString(), "no operation");
    EXPECT_TRUE(CommandIdentity::isAutomatic(CommandIdentity::AUTO_FORWARD));
    EXPECT_FALSE(CommandIdentity::isAutomatic(CommandIdentity::NOP));
}

TEST(AnimationVocabulary, CountsAndHyphenatedDirections)
{
    EXPECT_EQ(namesOf(StandardAnimationIdentity::all()).size(), 14);
    EXPECT_EQ(namesOf(DirectionIdentity::all()).size(), 9);
    EXPECT_EQ(namesOf(TideIdentity::all()).size(), 3);
    EXPECT_EQ(StandardAnimationIdentity::SLIDE_OUT_TOP_LEFT->name(), "slide out to top left");
    EXPECT_EQ(DirectionIdentity::DOWN_RIGHT->name(), "down-right");
    // A key is an object: the animation "none" and the direction "none" are different keys.
    EXPECT_NE(static_cast<const void*>(StandardAnimationIdentity::NONE), static_cast<const void*>(DirectionIdentity::NONE));
}
