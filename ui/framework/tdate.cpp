/*
 * Steps a date by calendar units for TDateTimeField and traces that field's key calls together
 * with the lock state.
 */
#include "tdate.h"

#include <QDebug>

TDate::TDate(QWidget *parent)
    : TDateTimeField<QDateEdit>(parent, QDateTimeEdit::YearSection)
{
}

bool TDate::stepSection(QDateTimeEdit::Section s, int dir)
{
    switch (s) {
    case QDateTimeEdit::YearSection:
        setDate(date().addYears(dir));
        return true;
    // addMonths shortens the day where the month needs it: 31 March stepped down gives the last
    // day of February.
    case QDateTimeEdit::MonthSection:
        setDate(date().addMonths(dir));
        return true;
    case QDateTimeEdit::DaySection:
        setDate(date().addDays(dir));
        return true;
    default:
        return false;
    }
}

void TDate::logIsLock(int key)
{
    qDebug("TDate::isLock.. m_lock:%d key:%08x", m_lock, (unsigned)key);
}

void TDate::logKeyPress()
{
    qDebug("TDate::keyPressEvent.. m_lock:%d", m_lock);
}
