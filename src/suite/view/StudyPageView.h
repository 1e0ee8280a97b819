#pragma once
#include "suite/view/TitledView.h"

class CommonModel;
class JRVSuiteAppSettingIdentity;

// A page of an outer study screen: a note page, a flash-card face, a question or answer card.
// While its instructions setting is not "true" it shows its instructions in place of the
// question; its title is then the instructions' title, else its place in the study.
class StudyPageView : public TitledView {
    Q_OBJECT
public:
    StudyPageView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state, QWidget* parent = nullptr);

    bool showsInstructions() const { return _showsInstructions; }
    QString getViewTitle() const override;

    // The study model of the current session, or none without a session.
    static CommonModel* sessionModel();
    static bool isSettingTrue(const JRVSuiteAppSettingIdentity* key);

protected:
    void setShowsInstructions(bool on) { _showsInstructions = on; }
    // How many questions of the session are in the state ("C", "I", ...), as a label text.
    static QString stateTotal(const QString& letter);
    // The question cards store an order before they show a question, so that an answer
    // letter always finds one.
    static void ensureAnswerOrder();

private:
    bool _showsInstructions = false;
};
