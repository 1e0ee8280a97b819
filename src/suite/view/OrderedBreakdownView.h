#pragma once
#include "suite/view/BreakdownView.h"

#include <QStringList>

class SkinnedButtonBar;

// The breakdown of flash cards and of multiple choice: the correct (good pile), incorrect
// (bad pile), unseen or all questions, and the study order. Every count button exists twice,
// in a column shown in portrait and in a row shown in landscape; both copies show the same
// caption and enabled state. The order is one setting for the whole application, written
// only when the person picks the other order.
class OrderedBreakdownView : public BreakdownView {
    Q_OBJECT
public:
    // What tells the breakdowns apart.
    struct Texts {
        QString goodKey;          // caption key of the correct / good pile button
        QString badKey;           // of the incorrect / bad pile button
        QString shuffledKey;      // the order bar's second label
        QString (*padding)(int);  // leading spaces of the good and bad captions, or none
    };

    const QString& goodLabel() const { return _goodLabel; }
    const QString& badLabel() const { return _badLabel; }
    const QString& unseenLabel() const { return _unseenLabel; }
    const QString& allLabel() const { return _allLabel; }
    const QStringList& buttonNames() const { return _buttonNames; }
    bool isShuffled() const { return _isShuffled; }

    QWidget* vertButtons() const { return _vertButtons; }
    QWidget* horizButtons() const { return _horizButtons; }
    SkinnedButtonBar* orderBar() const { return _orderBar; }
    // The copies of one count: 0 good, 1 bad, 2 unseen, 3 all.
    SkinnedButton* vertButton(int count) const { return _vert.value(count); }
    SkinnedButton* horizButton(int count) const { return _horiz.value(count); }

    void btnGood_clickHandler();
    void btnBad_clickHandler();
    void btnUnseen_clickHandler();
    void btnAll_clickHandler();
    // The person picked the order at that index: 0 in order, else shuffled.
    void onOrderChanged(int index);

protected:
    OrderedBreakdownView(IInputSink* data, const JRVSuiteApplicationIdentity* app, const Texts& texts,
                         QWidget* parent = nullptr);

    void showCounts(const QMap<QString, int>& totals) override;
    void arrange(double scale) override;

private:
    void makeCopies(QWidget* group, QList<SkinnedButton*>& copies, const QString& prefix);
    // The largest caption size, at most the button's, at which a caption with leading spaces
    // stays off the emblem of its check or cross face.
    int captionClearOfEmblem(const SkinnedButton* button, double scale) const;

    Texts _texts;
    QString _goodLabel;
    QString _badLabel;
    QString _unseenLabel;
    QString _allLabel;
    QStringList _buttonNames;
    bool _isShuffled = false;
    QWidget* _vertButtons;
    QWidget* _horizButtons;
    QList<SkinnedButton*> _vert;
    QList<SkinnedButton*> _horiz;
    SkinnedButtonBar* _orderBar;
};
