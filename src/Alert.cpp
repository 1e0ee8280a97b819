#include "Alert.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

Alert::Alert(QWidget* parent) : QDialog(parent), _title(new QLabel(this)), _message(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("alert"));
    _title->setObjectName(QStringLiteral("alertTitle"));
    _message->setObjectName(QStringLiteral("alertMessage"));
    for (QLabel* label : {_title, _message}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // Sizes of the app's own texts, so that a popup reads as well as the screen beneath it.
    QFont titleFont = _title->font();
    titleFont.setPixelSize(TITLE_PIXEL_SIZE);
    titleFont.setBold(true);
    _title->setFont(titleFont);
    QFont messageFont = _message->font();
    messageFont.setPixelSize(MESSAGE_PIXEL_SIZE);
    _message->setFont(messageFont);

    _buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    _buttons->setCenterButtons(true);
    _button = _buttons->button(QDialogButtonBox::Ok);
    _button->setFont(messageFont);
    _button->setIcon(QIcon());
    // A target a finger hits.
    _button->setMinimumSize(BUTTON_MIN_WIDTH, BUTTON_MIN_HEIGHT);
    connect(_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The height follows the text wrapped at the popup's width (position()), not the taller
    // minimum of a label wrapped narrow.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(_title);
    layout->addWidget(_message);
    layout->addWidget(_buttons);

    setTitle(QStringLiteral("Attention"));
    setMessage(QStringLiteral("Message"));
}

QString Alert::title() const
{
    return _title->text();
}

void Alert::setTitle(const QString& title)
{
    _title->setText(title);
    setWindowTitle(title);
}

QString Alert::message() const
{
    return _messageText;
}

void Alert::setMessage(const QString& message)
{
    _messageText = message;
    // Blank lines after the last word (definitions each end with a break) would only leave
    // an empty band above the button.
    qsizetype end = message.size();
    while (end > 0 && message.at(end - 1).isSpace())
        --end;
    _message->setText(message.left(end));
}

void Alert::setChoices(const QString& acceptCaption, const QString& rejectCaption)
{
    _button->setText(acceptCaption);
    if (!_reject) {
        _reject = _buttons->addButton(rejectCaption, QDialogButtonBox::RejectRole);
        _reject->setFont(_button->font());
        _reject->setIcon(QIcon());
        _reject->setMinimumSize(BUTTON_MIN_WIDTH, BUTTON_MIN_HEIGHT);
    }
    _reject->setText(rejectCaption);
}

void Alert::openOver()
{
    // open() is window-modal and returns at once; exec() would run a nested event loop in
    // which the engine's timers could fire in the middle of a step. Placed before it as well, so
    // that the window is mapped at its size: a late notice of the first mapping would otherwise
    // size it as wide as its unwrapped text for a moment.
    position();
    open();
    position();
}

void Alert::position()
{
    const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (!host)
        return;
    const QRect area = host->geometry();
    // Most of the window's width on a phone, a readable line on a larger screen; the height
    // follows the wrapped text.
    setFixedWidth(std::max(std::min(MAX_WIDTH, area.width() * 4 / 5), std::min(MIN_WIDTH, area.width())));
    if (_reject) {
        // Two choices side by side while both captions fit, else one above the other.
        const QMargins margins = layout()->contentsMargins();
        const int room = width() - margins.left() - margins.right();
        const auto wide = [](const QPushButton* b) { return std::max(b->sizeHint().width(), b->minimumWidth()); };
        const int needed = wide(_button) + wide(_reject) + 2 * layout()->spacing();
        _buttons->setOrientation(needed > room ? Qt::Vertical : Qt::Horizontal);
    }
    resize(width(), layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height());
    QRect box = frameGeometry();
    box.moveCenter(area.center());
    move(box.topLeft());
}
