#pragma once
#include <QHash>

class Animation;
class AnimationIdentity;
class QObject;
class StandardAnimationIdentity;

// The drivers of the standard animation keys, one per key, for the controller's
// animation table. The drivers are children of `parent`.
namespace StandardAnimations {
QHash<const AnimationIdentity*, Animation*> create(QObject* parent = nullptr);
// The driver of one key, or none for a key without one.
Animation* createDriver(const StandardAnimationIdentity* key, QObject* parent = nullptr);
}
