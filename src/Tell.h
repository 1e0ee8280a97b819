#pragma once
#include <QPointer>
#include <QString>

class Alert;
class QWidget;

// Shows messages to the user as modal popups over the main window and logs each one (unless
// its caller has).
// Only the widget library calls it; the core reports errors by signal or by throwing.
class Tell {
public:
    explicit Tell(const void* lock);
    static Tell& it();

    // The window the popups open over; the shell sets it first thing.
    void setMainApp(QWidget* mainApp);

    // Already: the caller has logged the error itself, with more than the popup says (what was
    // raised where, the input and state it met); only the popup opens.
    enum class Logging { Log, Already };

    // The message is a resource key, or a text shown unchanged when the bundle has no such key.
    void fatal(const QString& message, const QString& location = QString());
    void fatal(const QString& message, const QString& location, Logging logging);
    void error(const QString& message, const QString& location = QString());
    void error(const QString& message, const QString& location, Logging logging);
    void warning(const QString& message, const QString& location = QString());
    void normal(const QString& message, const QString& location = QString());
    // A warning that asks the person to choose: the popup is accepted with the first choice
    // and rejected with the second (or Escape). Opens without waiting, like the others;
    // the caller listens to the popup's accepted() and rejected().
    Alert* choose(const QString& message, const QString& location, const QString& acceptCaption,
                  const QString& rejectCaption);
    // The definitions of an acronym, titled by the acronym.
    void acro(const QString& acronym, const QString& definitions);

    // Centres the most recent popup again, if it is still open.
    void reposition();
    Alert* lastPopup() const { return _last.data(); }

private:
    void show(int level, const QString& titleKey, const QString& message, const QString& location,
              Logging logging = Logging::Log);
    Alert* open(const QString& title, const QString& message);

    QPointer<QWidget> _parent;
    QPointer<Alert> _last;
};
