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

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    _button = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(_title);
    layout->addWidget(_message, 1);
    layout->addWidget(buttons);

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
