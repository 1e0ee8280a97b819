/*
 * Ties screen keys to factories that make the matching screen. bindAll() makes one bindScreen()
 * call per key; no screen is constructed at that point, since a factory makes its screen when it
 * is called. Every binding also raises a shared counter, which boundCount() reports. A new screen
 * needs its include here and a line in bindAll().
 */
#include "SuiteScreens.h"

#include "IdentityAliases.h"
#include "controller/ViewClass.h"
#include "suite/view/BlankView.h"
#include "suite/view/ContactView.h"
#include "suite/view/FCAboutView.h"
#include "suite/view/FCAnswerView.h"
#include "suite/view/FCBreakdownView.h"
#include "suite/view/FCChapterView.h"
#include "suite/view/FCHelpView.h"
#include "suite/view/FCOuterView.h"
#include "suite/view/FCQuestionView.h"
#include "suite/view/FCSetupView.h"
#include "suite/view/FCSplashView.h"
#include "suite/view/FCSummaryView.h"
#include "suite/view/FEAboutView.h"
#include "suite/view/FEAnswerView.h"
#include "suite/view/FEHelpView.h"
#include "suite/view/FEOuterView.h"
#include "suite/view/FEQuestionView.h"
#include "suite/view/FESetupView.h"
#include "suite/view/FESplashView.h"
#include "suite/view/FESummaryView.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "suite/view/MCAboutView.h"
#include "suite/view/MCAnswerView.h"
#include "suite/view/MCBreakdownView.h"
#include "suite/view/MCChapterView.h"
#include "suite/view/MCHelpView.h"
#include "suite/view/MCOuterView.h"
#include "suite/view/MCQuestionView.h"
#include "suite/view/MCSetupView.h"
#include "suite/view/MCSplashView.h"
#include "suite/view/MCSummaryView.h"
#include "suite/view/RNAboutView.h"
#include "suite/view/RNBreakdownView.h"
#include "suite/view/RNChapterView.h"
#include "suite/view/RNEvenNoteView.h"
#include "suite/view/RNHelpView.h"
#include "suite/view/RNOddNoteView.h"
#include "suite/view/RNOuterView.h"
#include "suite/view/RNSetupView.h"
#include "suite/view/RNSplashView.h"
#include "suite/view/RNSummaryView.h"
#include "suite/view/SuiteAboutView.h"
#include "suite/view/SuiteAppView.h"
#include "suite/view/SuiteHelpView.h"
#include "suite/view/SuiteSplashView.h"

namespace {
// Zero until bindAll() runs. It counts calls of bindScreen(), so a key bound twice would count
// twice.
int g_bound = 0;

// Screen must derive from QObject and be constructible from the sink alone, or the factory does
// not compile. No parent is passed, so whoever calls the factory has to see to the screen's
// lifetime.
template <typename Screen>
void bindScreen(const JRVSuiteViewIdentity* key)
{
    // The lambda captures nothing: the class is fixed by the template argument and the sink
    // arrives with the call.
    ViewClass::bind(key, [](IInputSink* data) -> QObject* { return new Screen(data); });
    ++g_bound;
}
}  // namespace

void SuiteScreens::bindAll()
{
    // Starting over keeps a second run from doubling the count: a full run ends at 44 both times.
    g_bound = 0;
    // NONE is bound to a real screen as well, so it has a factory like the other keys.
    bindScreen<BlankView>(V::NONE);
    bindScreen<ContactView>(V::CONTACT_US);
    bindScreen<SuiteSplashView>(V::SUITE_SPLASH);
    bindScreen<SuiteHelpView>(V::SUITE_HELP);
    bindScreen<SuiteAboutView>(V::SUITE_ABOUT);
    bindScreen<SuiteAppView>(V::SUITE_APP_SELECT);
    bindScreen<RNSplashView>(V::RN_SPLASH);
    bindScreen<RNHelpView>(V::RN_HELP);
    bindScreen<RNAboutView>(V::RN_ABOUT);
    bindScreen<RNSetupView>(V::RN_SETUP);
    bindScreen<RNChapterView>(V::RN_CHAPTER);
    bindScreen<RNBreakdownView>(V::RN_BREAKDOWN);
    bindScreen<RNOuterView>(V::RN_OUTER_VIEW);
    bindScreen<RNSummaryView>(V::RN_SUMMARY);
    bindScreen<FCSplashView>(V::FC_SPLASH);
    bindScreen<FCHelpView>(V::FC_HELP);
    bindScreen<FCAboutView>(V::FC_ABOUT);
    bindScreen<FCSetupView>(V::FC_SETUP);
    bindScreen<FCChapterView>(V::FC_CHAPTER);
    bindScreen<FCBreakdownView>(V::FC_BREAKDOWN);
    bindScreen<FCOuterView>(V::FC_OUTER_VIEW);
    bindScreen<FCSummaryView>(V::FC_SUMMARY);
    bindScreen<MCSplashView>(V::MC_SPLASH);
    bindScreen<MCHelpView>(V::MC_HELP);
    bindScreen<MCAboutView>(V::MC_ABOUT);
    bindScreen<MCSetupView>(V::MC_SETUP);
    bindScreen<MCChapterView>(V::MC_CHAPTER);
    bindScreen<MCBreakdownView>(V::MC_BREAKDOWN);
    bindScreen<MCOuterView>(V::MC_OUTER_VIEW);
    bindScreen<MCSummaryView>(V::MC_SUMMARY);
    // The FE group has six screens against eight in the RN, FC and MC groups: it has no chapter
    // and no breakdown screen.
    bindScreen<FESplashView>(V::FE_SPLASH);
    bindScreen<FEHelpView>(V::FE_HELP);
    bindScreen<FEAboutView>(V::FE_ABOUT);
    bindScreen<FESetupView>(V::FE_SETUP);
    bindScreen<FEOuterView>(V::FE_OUTER_VIEW);
    bindScreen<FESummaryView>(V::FE_SUMMARY);
    // The pages come in pairs: an odd and an even note for RN, a question and an answer for FC, MC
    // and FE.
    bindScreen<RNOddNoteView>(V::RN_ODD_NOTE);
    bindScreen<RNEvenNoteView>(V::RN_EVEN_NOTE);
    bindScreen<FCQuestionView>(V::FC_QUESTION);
    bindScreen<FCAnswerView>(V::FC_ANSWER);
    bindScreen<MCQuestionView>(V::MC_QUESTION);
    bindScreen<MCAnswerView>(V::MC_ANSWER);
    bindScreen<FEQuestionView>(V::FE_QUESTION);
    bindScreen<FEAnswerView>(V::FE_ANSWER);
}

int SuiteScreens::boundCount()
{
    return g_bound;
}
