#pragma once
#include "suite/view/SummaryView.h"

#include <QMap>

class SummaryButtonSet;
class QLabel;

// The summary of multiple choice and of the final exam: the session's answered, correct and
// incorrect questions and the score over the summary picture, and the way into the review of
// the incorrect or of all answers. Each orientation has its own set of buttons, set out clear
// of the picture's drawing.
class ScoreSummaryView : public SummaryView {
    Q_OBJECT
public:
    static constexpr int STANDARD_BTN_WIDTH = 220;
    static constexpr int STANDARD_BTN_HEIGHT = 50;
    static constexpr int STANDARD_STATS_DIMENSION = 800;
    static constexpr int STATS_FONT_SIZE = 40;

    // The figures as shown, and whether the incorrect-only review has anything to show.
    struct Figures {
        QString answered;
        QString correct;
        QString incorrect;
        QString score;
        bool reviewIncorrectEnabled = false;
    };
    // From the session's totals by state letter and its number of questions. The final exam
    // counts a question never answered as incorrect and scores over every question; multiple
    // choice scores over the answered ones. The score is rounded down; with nothing to divide
    // by it is "0%".
    static Figures figures(const QMap<QString, int>& totals, int questionCount, bool finalExam);

    const Figures& stats() const { return _stats; }
    bool reviewIncorrectEnabled() const { return _stats.reviewIncorrectEnabled; }
    int statsFontSize() const { return STATS_FONT_SIZE; }
    int statsColor() const { return _statsColor; }
    // The buttons' scale: the shorter side less 40 in portrait, plus 100 in landscape, over 480.
    double scale() const { return _scale; }
    double originalSummaryWidth() const { return _originalSummaryWidth; }
    double originalSummaryHeight() const { return _originalSummaryHeight; }

    Artwork* summary() const { return _summary; }
    QWidget* statsGroup() const { return _statsGroup; }
    // 0 answered, 1 correct, 2 incorrect, 3 score.
    QLabel* statLabel(int figure) const { return _statLabels.value(figure); }
    SummaryButtonSet* vertButtons() const { return _vertButtons; }
    SummaryButtonSet* horizButtons() const { return _horizButtons; }

    void btnReviewIncorrect_clickHandler();
    void btnReviewAll_clickHandler();

protected:
    ScoreSummaryView(IInputSink* data, const JRVSuiteApplicationIdentity* app, const QString& decoration,
                     const QString& summary, bool finalExam, QWidget* parent = nullptr);

    void onWillAppear() override;
    void layoutComponents() override;
    void onHasRotated() override;

    QString _reviewIncorrectLabel;
    QString _reviewAllLabel;

private:
    // One orientation's buttons: review incorrect, review all, then quit and continue (multiple
    // choice) or the button that leaves (final exam).
    SummaryButtonSet* buttonSet(const QString& name, const QString& suffix);
    void placeStats();

    bool _finalExam;
    Figures _stats;
    int _statsColor = 0;
    double _scale = 1;
    double _originalSummaryWidth = 0;
    double _originalSummaryHeight = 0;
    Artwork* _summary;
    QWidget* _statsGroup;
    QList<QLabel*> _statLabels;
    SummaryButtonSet* _vertButtons;
    SummaryButtonSet* _horizButtons;
    QList<SkinnedButton*> _reviewIncorrect;
    QList<SkinnedButton*> _reviewAll;
    QList<SkinnedButton*> _quit;
    QList<SkinnedButton*> _continue;
};
