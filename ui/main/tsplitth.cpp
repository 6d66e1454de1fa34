#include "tsplitth.h"

#include <QDebug>

TSplitTh::TSplitTh(QObject *parent)
    : QThread(parent), m_layout(0), m_nsw(0)
{
}

void TSplitTh::set(int layout, int nsw)
{
    m_layout = layout;
    m_nsw = nsw;
    qDebug("TSplitTh::set layout:%d nsw:%d", layout, nsw);
}
