#pragma once
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;

// A modal popup over the main window with a title, a message and one button that closes it,
// or two buttons for a choice.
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

    // Two choices in place of the one button: the first accepts the popup, the second (like
    // Escape) rejects it. Both close it.
    void setChoices(const QString& acceptCaption, const QString& rejectCaption);

    QPushButton* closeButton() const { return _button; }
    // The second choice's button; nullptr for a popup with one button.
    QPushButton* rejectButton() const { return _reject; }

    static constexpr int TITLE_PIXEL_SIZE = 24;
    static constexpr int MESSAGE_PIXEL_SIZE = 20;
    static constexpr int BUTTON_MIN_WIDTH = 120;
    static constexpr int BUTTON_MIN_HEIGHT = 44;
    static constexpr int MIN_WIDTH = 280;
    static constexpr int MAX_WIDTH = 480;

private:
    QLabel* _title;
    QLabel* _message;
    QDialogButtonBox* _buttons;
    QString _messageText;
    QPushButton* _button;
    QPushButton* _reject = nullptr;
};
