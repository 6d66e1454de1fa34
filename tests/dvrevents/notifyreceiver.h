#ifndef NOTIFYRECEIVER_H
#define NOTIFYRECEIVER_H

// Stands in for the main window: records every device message the device
// interface sends.
#include "tdvrapi.h"

#include <QList>
#include <QObject>
#include <QString>

struct Msg {
    int type, val1, val2;
    QString str, strm;
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    explicit Receiver(QObject *parent = nullptr) : QObject(parent)
    {
        connect(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)),
                this, SLOT(sl_fromDvr(int,int,int,int,QString,QString)));
    }
    QList<Msg> msgs;
    QList<Msg> of(int type) const
    {
        QList<Msg> out;
        for (const Msg &m : msgs)
            if (m.type == type)
                out << m;
        return out;
    }
    // The last status text of a background job.
    QString lastStatus() const
    {
        const QList<Msg> up = of(SIG_STATE_UPDATE);
        return up.isEmpty() ? QString() : up.last().strm;
    }

public slots:
    void sl_fromDvr(int type, int val1, int val2, int, QString str, QString strm)
    {
        msgs << Msg{type, val1, val2, str, strm};
    }
};

#endif
