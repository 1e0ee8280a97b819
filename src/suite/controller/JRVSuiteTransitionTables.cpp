/*
 * Fills the registry that tells the state machine what a command does in a given state. A row
 * takes one of three forms: shift goes on to a named state, unshift goes back along the history,
 * and reduce hands the decision to a production. The define methods each cover one table group and
 * can run in any order, since no state appears in two of them. Rows refer to states, commands and
 * productions by pointer to their constants. AUTO_FORWARD and AUTO_REVERSE rows let a chain of
 * transitions run on through a state instead of resting there.
 */
#include "JRVSuiteTransitionTables.h"

#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "controller/ReduceStateTransition.h"
#include "controller/ShiftStateTransition.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/UnshiftStateTransition.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteProductionIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

namespace {
using Row = JRVSuiteTransitionTables::Row;

// The command matters after the shift too, because the history keeps it beside the state it led
// to. NEXT on FC_QUESTION leaves (FC_ANSWER, NEXT) on top, and going back looks for the NEXT row
// of FC_QUESTION to find the flip to reverse. Changing or removing a shift row therefore also
// changes the way back, including for stacks already saved.
Row shift(const CommandIdentity* command, const StateIdentity* next, const AnimationIdentity* animation)
{
    return {command, std::make_shared<ShiftStateTransition>(next, animation)};
}

// Takes neither target nor animation because both come from the history: the entry beneath the top
// is the target, and that state's row for the top entry's command supplies the animation to
// reverse. One unshift row can thus serve a screen that is opened from several places.
Row unshift(const CommandIdentity* command)
{
    return {command, std::make_shared<UnshiftStateTransition>()};
}

// The row names only the production, so the state it ends in cannot be read from the table.
// Productions work by pushing and popping history entries, which is why some shift rows here
// matter for the entries they explain and not just for direct input.
Row reduce(const CommandIdentity* command, const ProductionIdentity* production)
{
    return {command, std::make_shared<ReduceStateTransition>(production)};
}
}  // namespace

// The tables are laid out one row per transition, as they are read.
// clang-format off
State::Transitions JRVSuiteTransitionTables::defineTransitions(std::initializer_list<Row> rows)
{
    // Each row builds its own transition object; a later row with the same command would win.
    State::Transitions map;
    // Elements of an initializer_list are const, so the shared pointer is copied into the map,
    // which keeps the transition alive once the row list is gone.
    for (const Row& row : rows)
        map.insert(row.first, row.second);
    return map;
}

// CONTACT_US is shared by the splash screens of all the groups. Its one unshift row returns to
// whichever splash opened it. Inserting a state again would replace its whole map and not merge
// the rows, so a state's rows belong in one place.
void JRVSuiteTransitionTables::defineCommonStateTransitions(Registry& registry)
{
    registry.insert(S::CONTACT_US, defineTransitions({
        unshift(C::CLOSE),
    }));
}

// The suite's own screens lead from the splash to the app selection, which is the way into the
// four study groups.
void JRVSuiteTransitionTables::defineSuiteStateTransitions(Registry& registry)
{
    // CLOSE is reduced here because a launch screen has no screen to go back to; the production
    // raises the exit signal instead.
    registry.insert(S::SUITE_SPLASH, defineTransitions({
        shift(C::START, S::SUITE_APP_SELECT, Anim::FADE),
        shift(C::CONTACT, S::CONTACT_US, Anim::FADE),
        shift(C::HELP, S::SUITE_HELP, Anim::FADE),
        reduce(C::CLOSE, P::CLOSE_APP),
    }));
    registry.insert(S::SUITE_HELP, defineTransitions({
        shift(C::ABOUT, S::SUITE_ABOUT, Anim::FADE),
        unshift(C::CLOSE),
    }));
    registry.insert(S::SUITE_ABOUT, defineTransitions({
        unshift(C::CLOSE),
    }));
    // START_FE leads straight to the stopover before the first card, as the FE group has no
    // chapter or breakdown states; the other three start at an empty chapter selection. The QUIT
    // rows put a group's summary directly above this screen, so that backing out of the summary
    // returns here.
    registry.insert(S::SUITE_APP_SELECT, defineTransitions({
        shift(C::START_RN, S::RN_CH_NONE, Anim::FADE),
        shift(C::START_FC, S::FC_CH_NONE, Anim::FADE),
        shift(C::START_MC, S::MC_CH_NONE, Anim::FADE),
        shift(C::START_FE, S::FE_SPLASH_2_CARD, Anim::FADE),
        shift(C::QUIT_RN, S::RN_SUMMARY, Anim::FADE),
        shift(C::QUIT_FC, S::FC_SUMMARY, Anim::FADE),
        shift(C::QUIT_MC, S::MC_SUMMARY, Anim::FADE),
        shift(C::QUIT_FE, S::FE_SUMMARY, Anim::FADE),
        unshift(C::CLOSE),
    }));
}

// The forward path is chapters, breakdown, notes, end of study, summary. The notes alternate
// between two states until DONE.
void JRVSuiteTransitionTables::defineRNStateTransitions(Registry& registry)
{
    // The START_RN and QUIT_RN rows repeat those of SUITE_APP_SELECT with the same target and
    // animation. A history entry made with either command therefore reverses in the same way
    // whether this splash or the app selection lies beneath it.
    registry.insert(S::RN_SPLASH, defineTransitions({
        reduce(C::START, P::RN_START),
        shift(C::START_RN, S::RN_CH_NONE, Anim::FADE),
        shift(C::CONTACT, S::CONTACT_US, Anim::FADE),
        shift(C::HELP, S::RN_HELP, Anim::FADE),
        shift(C::QUIT_RN, S::RN_SUMMARY, Anim::FADE),
        reduce(C::CLOSE, P::CLOSE_APP),
    }));
    registry.insert(S::RN_HELP, defineTransitions({
        shift(C::ABOUT, S::RN_ABOUT, Anim::FADE),
        unshift(C::CLOSE),
    }));
    registry.insert(S::RN_ABOUT, defineTransitions({
        unshift(C::CLOSE),
    }));
    registry.insert(S::RN_SETUP, defineTransitions({
        reduce(C::CLOSE, P::CLOSE_SETUP),
    }));
    // With no chapter selected there is neither NEXT nor UNSELECT, so the breakdown cannot be
    // reached from this state.
    registry.insert(S::RN_CH_NONE, defineTransitions({
        shift(C::SETUP, S::RN_SETUP, Anim::SLIDE_IN_BOTTOM),
        reduce(C::SELECT, P::RN_CH_SELECT),
        reduce(C::CLOSE, P::RN_CH_CLOSE),
    }));
    // No shift row leads to this state; the chapter productions have to put it on the history.
    // SELECT stays available for adding further chapters.
    registry.insert(S::RN_CH_SOME, defineTransitions({
        shift(C::SETUP, S::RN_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::RN_CH_2_BD, Anim::FADE),
        reduce(C::SELECT, P::RN_CH_SELECT),
        reduce(C::UNSELECT, P::RN_CH_UNSELECT),
        reduce(C::CLOSE, P::RN_CH_CLOSE),
    }));
    // NEXT on RN_CH_SOME arrives here and AUTO_FORWARD goes on to RN_BREAKDOWN. On the way back,
    // CLOSE on the breakdown pops to this state and AUTO_REVERSE pops once more, to RN_CH_SOME.
    // Without either row the chain would stop on a state that has no row for user input.
    registry.insert(S::RN_CH_2_BD, defineTransitions({
        shift(CommandIdentity::AUTO_FORWARD, S::RN_BREAKDOWN, Anim::FADE),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    registry.insert(S::RN_BREAKDOWN, defineTransitions({
        shift(C::SETUP, S::RN_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::RN_BD_2_CARD, Anim::FADE),
        unshift(C::CLOSE),
    }));
    // Besides passing through in both directions, this state can take CLOSE to the summary, which
    // gives a summary entry placed directly above it a fade to reverse.
    registry.insert(S::RN_BD_2_CARD, defineTransitions({
        shift(C::CLOSE, S::RN_SUMMARY, Anim::FADE),
        shift(CommandIdentity::AUTO_FORWARD, S::RN_ODD_NOTE, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    // Turning a page needs a change of state, so notes alternate between odd and even. Both page
    // commands lead to the same state and differ only in the animation: from an odd note, PAGE_FWD
    // and PAGE_BWD both reach RN_EVEN_NOTE. The map mirrors that of RN_EVEN_NOTE, and a change to
    // one belongs in the other.
    registry.insert(S::RN_ODD_NOTE, defineTransitions({
        shift(C::SETUP, S::RN_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::PAGE_FWD, S::RN_EVEN_NOTE, Anim::PAGE_FORWARD),
        shift(C::PAGE_BWD, S::RN_EVEN_NOTE, Anim::PAGE_BACKWARD),
        shift(C::DONE, S::RN_END_OF_STUDY, Anim::SLIDE_OUT_LEFT),
        unshift(C::CLOSE),
        reduce(C::PREV, P::RN_PAGE_BACKWARD),
        reduce(C::NEXT, P::RN_PAGE_FORWARD),
        reduce(CommandIdentity::AUTO_FORWARD, P::RN_WHATS_NEXT),
    }));
    registry.insert(S::RN_EVEN_NOTE, defineTransitions({
        shift(C::SETUP, S::RN_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::PAGE_FWD, S::RN_ODD_NOTE, Anim::PAGE_FORWARD),
        shift(C::PAGE_BWD, S::RN_ODD_NOTE, Anim::PAGE_BACKWARD),
        shift(C::DONE, S::RN_END_OF_STUDY, Anim::SLIDE_OUT_LEFT),
        unshift(C::CLOSE),
        reduce(C::PREV, P::RN_PAGE_BACKWARD),
        reduce(C::NEXT, P::RN_PAGE_FORWARD),
        reduce(CommandIdentity::AUTO_FORWARD, P::RN_WHATS_NEXT),
    }));
    registry.insert(S::RN_END_OF_STUDY, defineTransitions({
        shift(CommandIdentity::AUTO_FORWARD, S::RN_SUMMARY, Anim::FADE),
    }));
    // The summary is also a step in a chain: AUTO_FORWARD is reduced here, so arriving from
    // RN_END_OF_STUDY can run RN_FINISH_STUDY before the screen rests.
    registry.insert(S::RN_SUMMARY, defineTransitions({
        reduce(CommandIdentity::AUTO_FORWARD, P::RN_FINISH_STUDY),
        unshift(C::CLOSE),
        reduce(C::QUIT, P::RN_QUIT_SUMMARY),
    }));
}

// The forward path is chapters, breakdown, then question, answer and pile for each card, and
// finally the summary.
void JRVSuiteTransitionTables::defineFCStateTransitions(Registry& registry)
{
    registry.insert(S::FC_SPLASH, defineTransitions({
        reduce(C::START, P::FC_START),
        shift(C::START_FC, S::FC_CH_NONE, Anim::FADE),
        shift(C::CONTACT, S::CONTACT_US, Anim::FADE),
        shift(C::HELP, S::FC_HELP, Anim::FADE),
        shift(C::QUIT_FC, S::FC_SUMMARY, Anim::FADE),
        reduce(C::CLOSE, P::CLOSE_APP),
    }));
    registry.insert(S::FC_HELP, defineTransitions({
        shift(C::ABOUT, S::FC_ABOUT, Anim::FADE),
        unshift(C::CLOSE),
    }));
    registry.insert(S::FC_ABOUT, defineTransitions({
        unshift(C::CLOSE),
    }));
    // CLOSE is reduced because a plain unshift could run on past the opener. Setup opened over
    // FC_ANSWER is an example: that state has an AUTO_REVERSE row, which would carry the chain
    // back to the question.
    registry.insert(S::FC_SETUP, defineTransitions({
        reduce(C::CLOSE, P::CLOSE_SETUP),
    }));
    registry.insert(S::FC_CH_NONE, defineTransitions({
        shift(C::SETUP, S::FC_SETUP, Anim::SLIDE_IN_BOTTOM),
        reduce(C::SELECT, P::FC_CH_SELECT),
        reduce(C::CLOSE, P::FC_CH_CLOSE),
    }));
    registry.insert(S::FC_CH_SOME, defineTransitions({
        shift(C::SETUP, S::FC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::FC_CH_2_BD, Anim::FADE),
        reduce(C::SELECT, P::FC_CH_SELECT),
        reduce(C::UNSELECT, P::FC_CH_UNSELECT),
        reduce(C::CLOSE, P::FC_CH_CLOSE),
    }));
    registry.insert(S::FC_CH_2_BD, defineTransitions({
        shift(CommandIdentity::AUTO_FORWARD, S::FC_BD_ORDERED, Anim::FADE),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    // Entering from the chapters leads to the ordered breakdown. No shift row reaches
    // FC_BD_SHUFFLED, so changing between the two is left to the productions behind SHUFFLE and
    // SORT. NEXT goes to the same stopover from both, and the history entry beneath it remembers
    // which one to return to.
    registry.insert(S::FC_BD_ORDERED, defineTransitions({
        shift(C::SETUP, S::FC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::FC_BD_2_CARD, Anim::FADE),
        unshift(C::CLOSE),
        reduce(C::SHUFFLE, P::FC_SHUFFLE),
    }));
    registry.insert(S::FC_BD_SHUFFLED, defineTransitions({
        shift(C::SETUP, S::FC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::FC_BD_2_CARD, Anim::FADE),
        unshift(C::CLOSE),
        reduce(C::SORT, P::FC_SORT),
    }));
    // The AUTO_FORWARD row also serves closing from an answer. FCCloseAnswerProduction places
    // (FC_ANSWER, AUTO_FORWARD) directly above this state, so the pop reverses this row's slide;
    // AUTO_REVERSE then pops again and the breakdown fades back.
    registry.insert(S::FC_BD_2_CARD, defineTransitions({
        shift(C::CLOSE, S::FC_SUMMARY, Anim::FADE),
        shift(C::NEXT, S::FC_QUESTION, Anim::SLIDE_IN_RIGHT),
        shift(CommandIdentity::AUTO_FORWARD, S::FC_QUESTION, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    // NEXT and NEXT_ALT show the same answer with opposite flips, and the command kept in the
    // history decides which way the card turns back. The PREV_GOOD and PREV_BAD rows use the same
    // slides as the pile rows of FC_ANSWER.
    registry.insert(S::FC_QUESTION, defineTransitions({
        shift(C::SETUP, S::FC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::PREV_GOOD, S::FC_GOOD_PILE, Anim::SLIDE_OUT_TOP_RIGHT),
        shift(C::PREV_BAD, S::FC_BAD_PILE, Anim::SLIDE_OUT_TOP_LEFT),
        shift(C::NEXT, S::FC_ANSWER, Anim::FLIP_LEFT),
        shift(C::NEXT_ALT, S::FC_ANSWER, Anim::FLIP_RIGHT),
        unshift(C::CLOSE),
        reduce(C::PREV, P::FC_PREVIOUS_QUESTION),
    }));
    // AUTO_REVERSE keeps a rewinding chain from resting on the answer face. Popping back to a
    // pile, its AUTO_REVERSE pops to this state, and this one pops to the question of that card.
    registry.insert(S::FC_ANSWER, defineTransitions({
        shift(C::SETUP, S::FC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::GOOD_PILE, S::FC_GOOD_PILE, Anim::SLIDE_OUT_TOP_RIGHT),
        shift(C::BAD_PILE, S::FC_BAD_PILE, Anim::SLIDE_OUT_TOP_LEFT),
        reduce(C::CLOSE, P::FC_CLOSE_ANSWER),
        unshift(C::PREV),
        reduce(C::PREV_ALT, P::FC_FLIP_ALTERNATE),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    // AUTO_FORWARD is reduced because there are two ways on from a pile: NEXT to another question
    // or CLOSE to the summary.
    registry.insert(S::FC_GOOD_PILE, defineTransitions({
        shift(C::NEXT, S::FC_QUESTION, Anim::SLIDE_IN_RIGHT),
        shift(C::CLOSE, S::FC_SUMMARY, Anim::FADE),
        reduce(CommandIdentity::AUTO_FORWARD, P::FC_WHATS_NEXT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    registry.insert(S::FC_BAD_PILE, defineTransitions({
        shift(C::NEXT, S::FC_QUESTION, Anim::SLIDE_IN_RIGHT),
        shift(C::CLOSE, S::FC_SUMMARY, Anim::FADE),
        reduce(CommandIdentity::AUTO_FORWARD, P::FC_WHATS_NEXT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    registry.insert(S::FC_SUMMARY, defineTransitions({
        unshift(C::CLOSE),
        reduce(C::QUIT, P::FC_QUIT_SUMMARY),
    }));
}

// The setup, chapter and breakdown states follow the same pattern as in the FC group. After them
// come two loops: question and answered while studying, then answer and review when going through
// the results from the summary.
void JRVSuiteTransitionTables::defineMCStateTransitions(Registry& registry)
{
    registry.insert(S::MC_SPLASH, defineTransitions({
        reduce(C::START, P::MC_START),
        shift(C::START_MC, S::MC_CH_NONE, Anim::FADE),
        shift(C::CONTACT, S::CONTACT_US, Anim::FADE),
        shift(C::HELP, S::MC_HELP, Anim::FADE),
        shift(C::QUIT_MC, S::MC_SUMMARY, Anim::FADE),
        reduce(C::CLOSE, P::CLOSE_APP),
    }));
    registry.insert(S::MC_HELP, defineTransitions({
        shift(C::ABOUT, S::MC_ABOUT, Anim::FADE),
        unshift(C::CLOSE),
    }));
    registry.insert(S::MC_ABOUT, defineTransitions({
        unshift(C::CLOSE),
    }));
    registry.insert(S::MC_SETUP, defineTransitions({
        reduce(C::CLOSE, P::CLOSE_SETUP),
    }));
    registry.insert(S::MC_CH_NONE, defineTransitions({
        shift(C::SETUP, S::MC_SETUP, Anim::SLIDE_IN_BOTTOM),
        reduce(C::SELECT, P::MC_CH_SELECT),
        reduce(C::CLOSE, P::MC_CH_CLOSE),
    }));
    registry.insert(S::MC_CH_SOME, defineTransitions({
        shift(C::SETUP, S::MC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::MC_CH_2_BD, Anim::FADE),
        reduce(C::SELECT, P::MC_CH_SELECT),
        reduce(C::UNSELECT, P::MC_CH_UNSELECT),
        reduce(C::CLOSE, P::MC_CH_CLOSE),
    }));
    registry.insert(S::MC_CH_2_BD, defineTransitions({
        shift(CommandIdentity::AUTO_FORWARD, S::MC_BD_ORDERED, Anim::FADE),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    registry.insert(S::MC_BD_ORDERED, defineTransitions({
        shift(C::SETUP, S::MC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::MC_BD_2_CARD, Anim::FADE),
        unshift(C::CLOSE),
        reduce(C::SHUFFLE, P::MC_SHUFFLE),
    }));
    registry.insert(S::MC_BD_SHUFFLED, defineTransitions({
        shift(C::SETUP, S::MC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT, S::MC_BD_2_CARD, Anim::FADE),
        unshift(C::CLOSE),
        reduce(C::SORT, P::MC_SORT),
    }));
    registry.insert(S::MC_BD_2_CARD, defineTransitions({
        shift(C::CLOSE, S::MC_SUMMARY, Anim::FADE),
        shift(C::NEXT, S::MC_QUESTION, Anim::SLIDE_IN_RIGHT),
        shift(CommandIdentity::AUTO_FORWARD, S::MC_QUESTION, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    // NEXT_REVIEW changes to the answer state in place, without animation. NEXT goes through a
    // production, while FAKE_NEXT is the row with the slide to MC_ANSWERED that an entry made with
    // that command reverses.
    registry.insert(S::MC_QUESTION, defineTransitions({
        shift(C::SETUP, S::MC_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::NEXT_REVIEW, S::MC_ANSWER, Anim::NONE),
        reduce(C::CLOSE, P::MC_CLOSE_QUESTION),
        reduce(C::NEXT, P::MC_ANSWER_QUESTION),
        shift(C::FAKE_NEXT, S::MC_ANSWERED, Anim::SLIDE_OUT_LEFT),
    }));
    registry.insert(S::MC_ANSWER, defineTransitions({
        shift(C::SETUP, S::MC_SETUP, Anim::SLIDE_IN_BOTTOM),
        reduce(C::CLOSE, P::MC_CLOSE_ANSWER),
        shift(C::NEXT, S::MC_REVIEW, Anim::SLIDE_OUT_LEFT),
        reduce(C::PREV, P::MC_PREVIOUS_REVIEWED),
        unshift(CommandIdentity::AUTO_REVERSE),
        shift(C::CLOSING, S::MC_SUMMARY, Anim::FADE),
    }));
    // A stopover after a card has slid out. NEXT brings in another question and NEXT_REVIEW an
    // answer; AUTO_FORWARD leaves the choice to MC_AFTER_ANSWERED.
    registry.insert(S::MC_ANSWERED, defineTransitions({
        shift(C::NEXT, S::MC_QUESTION, Anim::SLIDE_IN_RIGHT),
        shift(C::NEXT_REVIEW, S::MC_ANSWER, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
        reduce(CommandIdentity::AUTO_FORWARD, P::MC_AFTER_ANSWERED),
    }));
    // NEXT and NEXT_REVIEW have the same target and slide, so an answer entry made with either
    // command can stand above this state and reverse properly.
    registry.insert(S::MC_REVIEW, defineTransitions({
        shift(C::NEXT, S::MC_ANSWER, Anim::SLIDE_IN_RIGHT),
        shift(C::NEXT_REVIEW, S::MC_ANSWER, Anim::SLIDE_IN_RIGHT),
        shift(C::CLOSING, S::MC_SUMMARY_2_CARD, Anim::FADE),
        unshift(CommandIdentity::AUTO_REVERSE),
        reduce(CommandIdentity::AUTO_FORWARD, P::MC_AFTER_REVIEWED),
    }));
    // Review starts through a production, and CLOSING leads to the stopover before the first
    // reviewed card. The FAKE_NEXT and FAKE_REVIEW rows let the two between-card states stand
    // directly above the summary with a fade.
    registry.insert(S::MC_SUMMARY, defineTransitions({
        shift(C::CLOSING, S::MC_SUMMARY_2_CARD, Anim::FADE),
        shift(C::FAKE_NEXT, S::MC_ANSWERED, Anim::FADE),
        shift(C::FAKE_REVIEW, S::MC_REVIEW, Anim::FADE),
        reduce(C::NEXT_REVIEW, P::MC_BEGIN_REVIEW),
        reduce(C::QUIT, P::MC_QUIT_SUMMARY),
        unshift(C::CLOSE),
    }));
    registry.insert(S::MC_SUMMARY_2_CARD, defineTransitions({
        shift(CommandIdentity::AUTO_FORWARD, S::MC_ANSWER, Anim::SLIDE_IN_RIGHT),
        shift(C::NEXT_REVIEW, S::MC_ANSWER, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
}

// The same question and review loops as in the MC group, but with no chapter or breakdown states:
// the splash leads to the cards through a single stopover.
void JRVSuiteTransitionTables::defineFEStateTransitions(Registry& registry)
{
    registry.insert(S::FE_SPLASH, defineTransitions({
        reduce(C::START, P::FE_START),
        shift(C::START_FE, S::FE_SPLASH_2_CARD, Anim::FADE),
        shift(C::CONTACT, S::CONTACT_US, Anim::FADE),
        shift(C::HELP, S::FE_HELP, Anim::FADE),
        shift(C::QUIT_FE, S::FE_SUMMARY, Anim::FADE),
        reduce(C::CLOSE, P::CLOSE_APP),
    }));
    registry.insert(S::FE_HELP, defineTransitions({
        shift(C::ABOUT, S::FE_ABOUT, Anim::FADE),
        unshift(C::CLOSE),
    }));
    registry.insert(S::FE_ABOUT, defineTransitions({
        unshift(C::CLOSE),
    }));
    registry.insert(S::FE_SETUP, defineTransitions({
        reduce(C::CLOSE, P::CLOSE_SETUP),
    }));
    // Reached by START_FE from either the FE splash or the app selection, and AUTO_REVERSE returns
    // to whichever of them lies beneath. NEXT_REVIEW allows an answer, not just a question, to be
    // the first card above it.
    registry.insert(S::FE_SPLASH_2_CARD, defineTransitions({
        shift(C::CLOSE, S::FE_SUMMARY, Anim::FADE),
        shift(C::NEXT, S::FE_QUESTION, Anim::SLIDE_IN_RIGHT),
        shift(C::NEXT_REVIEW, S::FE_ANSWER, Anim::SLIDE_IN_RIGHT),
        shift(CommandIdentity::AUTO_FORWARD, S::FE_QUESTION, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
    // ANSWER_Q has the same target and slide as the FAKE_NEXT row of MC_QUESTION, so code shared
    // by both groups has to use the right command for each.
    registry.insert(S::FE_QUESTION, defineTransitions({
        shift(C::SETUP, S::FE_SETUP, Anim::SLIDE_IN_BOTTOM),
        shift(C::ANSWER_Q, S::FE_ANSWERED, Anim::SLIDE_OUT_LEFT),
        shift(C::NEXT_REVIEW, S::FE_ANSWER, Anim::NONE),
        reduce(C::CLOSE, P::FE_CLOSE_QUESTION),
        reduce(C::NEXT, P::FE_ANSWER_QUESTION),
    }));
    registry.insert(S::FE_ANSWER, defineTransitions({
        shift(C::SETUP, S::FE_SETUP, Anim::SLIDE_IN_BOTTOM),
        reduce(C::CLOSE, P::FE_CLOSE_ANSWER),
        shift(C::NEXT, S::FE_REVIEW, Anim::SLIDE_OUT_LEFT),
        reduce(C::PREV, P::FE_PREVIOUS_REVIEWED),
        shift(C::CLOSING, S::FE_SUMMARY, Anim::FADE),
    }));
    registry.insert(S::FE_ANSWERED, defineTransitions({
        shift(C::NEXT, S::FE_QUESTION, Anim::SLIDE_IN_RIGHT),
        shift(C::NEXT_REVIEW, S::FE_ANSWER, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
        reduce(CommandIdentity::AUTO_FORWARD, P::FE_AFTER_ANSWERED),
    }));
    registry.insert(S::FE_REVIEW, defineTransitions({
        shift(C::NEXT, S::FE_ANSWER, Anim::SLIDE_IN_RIGHT),
        shift(C::NEXT_REVIEW, S::FE_ANSWER, Anim::SLIDE_IN_RIGHT),
        shift(C::CLOSING, S::FE_SUMMARY_2_CARD, Anim::FADE),
        unshift(CommandIdentity::AUTO_REVERSE),
        reduce(CommandIdentity::AUTO_FORWARD, P::FE_AFTER_REVIEWED),
    }));
    // CLOSE itself runs the quit production here; the RN, FC and MC summaries unshift on CLOSE and
    // keep their production under QUIT.
    registry.insert(S::FE_SUMMARY, defineTransitions({
        shift(C::CLOSING, S::FE_SUMMARY_2_CARD, Anim::FADE),
        shift(C::FAKE_NEXT, S::FE_ANSWERED, Anim::FADE),
        shift(C::FAKE_REVIEW, S::FE_REVIEW, Anim::FADE),
        reduce(C::NEXT_REVIEW, P::FE_BEGIN_REVIEW),
        reduce(C::CLOSE, P::FE_QUIT_SUMMARY),
    }));
    registry.insert(S::FE_SUMMARY_2_CARD, defineTransitions({
        shift(CommandIdentity::AUTO_FORWARD, S::FE_ANSWER, Anim::SLIDE_IN_RIGHT),
        shift(C::NEXT_REVIEW, S::FE_ANSWER, Anim::SLIDE_IN_RIGHT),
        unshift(CommandIdentity::AUTO_REVERSE),
    }));
}
// clang-format on
