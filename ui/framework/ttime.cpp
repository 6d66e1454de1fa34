/*
 * Steps a time by turning the chosen section into seconds and adding them, so a minute up at 10:59
 * carries into the hour: 11:00.
 */
#include "ttime.h"

TTime::TTime(QWidget *parent)
    : TDateTimeField<QTimeEdit>(parent, QDateTimeEdit::HourSection)
{
}

bool TTime::stepSection(QDateTimeEdit::Section s, int dir)
{
    int secs;
    switch (s) {
    case QDateTimeEdit::AmPmSection: secs = 43200; break;
    case QDateTimeEdit::HourSection: secs = 3600; break;
    case QDateTimeEdit::MinuteSection: secs = 60; break;
    case QDateTimeEdit::SecondSection: secs = 1; break;
    default: return false;
    }
    setTime(time().addSecs(dir * secs));
    return true;
}
