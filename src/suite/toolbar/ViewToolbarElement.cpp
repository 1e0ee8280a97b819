/*
 * Ties one label or button widget to its toolbar identities and keeps its height, text, visibility
 * and enabled state in step with the screen. The constructor fixes the full-size height,
 * applyScale works from that height, and update pulls the current answers from a SuiteView. The
 * widget is held through a QPointer and its kind is found by a cast at each call, so once the
 * widget is deleted the element counts as neither label nor button and the calls do nothing.
 */
#include "ViewToolbarElement.h"

#include "Resource.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "view/SuiteView.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <QAbstractButton>
#include <QLabel>

ViewToolbarElement::ViewToolbarElement(QWidget* visual, const JRVSuiteButtonIdentity* button,
                                       const JRVSuiteCommandIdentity* command, bool top, const QVariant& moreInfo)
    : _visual(visual), _button(button), _command(command), _moreInfo(moreInfo),
      _designHeight(top ? TOP_BUTTON_SIZE : BOTTOM_BUTTON_SIZE)
{
    if (auto* label = qobject_cast<QLabel*>(visual)) {
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(_designHeight);
    } else if (auto* b = qobject_cast<QAbstractButton*>(visual)) {
        b->setFixedHeight(_designHeight);
        if (auto* skinned = qobject_cast<SkinnedButton*>(b); skinned && skinned->skin() == nullptr)
            skinned->setSkin(YellowButtonSkin::instance());
    }
}

void ViewToolbarElement::applyScale(double scale) const
{
    // Works from the full-size height, not the current one, so repeated calls do not add up: a top
    // button at 0.75 is 60 high, and at 0.5 after that 40. At least 1 pixel remains.
    if (_visual && (isLabel() || isButton()))
        _visual->setFixedHeight(std::max(1, qRound(_designHeight * scale)));
}

bool ViewToolbarElement::isButton() const
{
    return qobject_cast<QAbstractButton*>(_visual.data()) != nullptr;
}

bool ViewToolbarElement::isLabel() const
{
    return qobject_cast<QLabel*>(_visual.data()) != nullptr;
}

void ViewToolbarElement::update(SuiteView* screen) const
{
    if (!_visual || !screen)
        return;
    if (auto* label = qobject_cast<QLabel*>(_visual.data())) {
        label->setText(screen->getLabelText(label->objectName()));
        return;
    }
    auto* b = qobject_cast<QAbstractButton*>(_visual.data());
    if (!b || !_button)
        return;
    // "&" would be read as a mnemonic marker.
    b->setText(Resource::it().getString(_button->name()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    const bool visible = screen->isButtonVisible(_button);
    if (visible) {
        b->setVisible(true);
    } else {
        QSizePolicy policy = b->sizePolicy();
        // The screen decides for each hidden button whether its space stays reserved or the
        // neighbours may close up.
        policy.setRetainSizeWhenHidden(screen->includeHiddenButtonInLayout(_button));
        b->setSizePolicy(policy);
        b->setVisible(false);
    }
    b->setEnabled(screen->isButtonEnabled(_button));
}
