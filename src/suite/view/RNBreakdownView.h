#pragma once
#include "suite/view/BreakdownView.h"

// The breakdown of review notes: the seen notes, the unseen ones, or all of them, always in
// order.
class RNBreakdownView : public BreakdownView {
    Q_OBJECT
public:
    explicit RNBreakdownView(IInputSink* data, QWidget* parent = nullptr);

    SkinnedButton* btnSeen() const { return _btnSeen; }
    SkinnedButton* btnUnseen() const { return _btnUnseen; }
    SkinnedButton* btnAll() const { return _btnAll; }

    void btnSeen_clickHandler();
    void btnUnseen_clickHandler();
    void btnAll_clickHandler();

protected:
    void showCounts(const QMap<QString, int>& totals) override;
    void arrange(double scale) override;

private:
    SkinnedButton* _btnSeen;
    SkinnedButton* _btnUnseen;
    SkinnedButton* _btnAll;
};
