#include "Alert.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Alert::Alert(QWidget* parent)
    : QDialog(parent)
    , _title(new QLabel(this))
    , _message(new QLabel(this))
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
    QFont bold = _title->font();
    bold.setBold(true);
    _title->setFont(bold);

    _buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    _button = _buttons->button(QDialogButtonBox::Ok);
    connect(_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(_title);
    layout->addWidget(_message, 1);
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
    return _message->text();
}

void Alert::setMessage(const QString& message)
{
    _message->setText(message);
}

void Alert::setChoices(const QString& acceptCaption, const QString& rejectCaption)
{
    _button->setText(acceptCaption);
    if (!_reject)
        _reject = _buttons->addButton(rejectCaption, QDialogButtonBox::RejectRole);
    _reject->setText(rejectCaption);
}

void Alert::openOver()
{
    // open() is window-modal and returns at once; exec() would run a nested event loop in
    // which the engine's timers could fire in the middle of a step.
    open();
    adjustSize();
    position();
}

void Alert::position()
{
    const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (!host)
        return;
    const QRect area = host->geometry();
    QRect box = frameGeometry();
    box.moveCenter(area.center());
    move(box.topLeft());
}
