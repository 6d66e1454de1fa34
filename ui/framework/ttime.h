#ifndef TTIME_H
#define TTIME_H

#include <QTimeEdit>

#include "tdatetimefield.h"

// The time field of the screens: AM/PM, hour, minute and second stepped by
// the arrows in edit mode (see TDateTimeField); every step wraps around
// midnight.
class TTime : public TDateTimeField<QTimeEdit>
{
    Q_OBJECT
public:
    explicit TTime(QWidget *parent);

protected:
    bool stepSection(QDateTimeEdit::Section s, int dir) override;
    bool makeCurrentBeforeStep() const override { return true; }
    void focusInUnlocked() override { selectNone(); }
    void focusInLocked() override { setReadOnly(false); }
};

#endif
