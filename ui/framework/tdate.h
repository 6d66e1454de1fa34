#ifndef TDATE_H
#define TDATE_H

#include <QDateEdit>

#include "tdatetimefield.h"

// The date field of the screens: year, month and day stepped by the arrows
// in edit mode (see TDateTimeField).
class TDate : public TDateTimeField<QDateEdit>
{
    Q_OBJECT
public:
    explicit TDate(QWidget *parent);

protected:
    bool stepSection(QDateTimeEdit::Section s, int dir) override;
    void logIsLock(int key) override;
    void logKeyPress() override;
};

#endif
