#pragma once
#include <QAbstractButton>

// An on/off switch: a track with a knob at its left (off) or right (on). Tapping it flips it
// and sends clicked(on); setChecked from code sends no clicked.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(100, 50); }

    void setOnColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _on = QColor(0x2E8B57);
};
