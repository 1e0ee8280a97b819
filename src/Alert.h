#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// A modal popup over the main window with a title, a message and one button that closes it.
// Both texts are shown as plain text: they may come from the network or the content database.
// It never runs an event loop of its own; openOver() returns at once.
class Alert : public QDialog {
    Q_OBJECT
public:
    explicit Alert(QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString message() const;
    void setMessage(const QString& message);

    // Opens the popup window-modal over its parent and centres it there; deleted once closed.
    void openOver();
    // Centres the popup over its parent's window.
    void position();

    QPushButton* closeButton() const { return _button; }

    static constexpr int TITLE_PIXEL_SIZE = 24;
    static constexpr int MESSAGE_PIXEL_SIZE = 20;
    static constexpr int BUTTON_MIN_WIDTH = 120;
    static constexpr int BUTTON_MIN_HEIGHT = 44;
    static constexpr int MIN_WIDTH = 280;
    static constexpr int MAX_WIDTH = 480;

private:
    QLabel* _title;
    QLabel* _message;
    QString _messageText;
    QPushButton* _button;
};
