#ifndef TESTS_SEARCHFIXTURE_H
#define TESTS_SEARCHFIXTURE_H

// The search window of a started main window on a record database the test
// lays out, with a recorder of the window's requests (the query records
// copied as they are sent).

#include <QVector>

#include "pbfixture.h"
#include "searchquery.h"
#include "singleshots.h"
#include "tcalendar.h"
#include "tsearchwnd.h"

struct SentRequest {
    int type;
    intptr_t value;       // the number a request carries
    bool hasQuery;
    SearchQuery query;    // copy of the record of 44, 46, 47, 48
};

class SearchFixture
{
public:
    void setUp()
    {
        m_pb.setUp();
        m_search = qobject_cast<TSearchWnd *>(m_pb.m_main->m_wnd[ID_WND_SEARCH]);
        QVERIFY(m_search);
        QObject::connect(m_search, &TSearchWnd::sg_request, m_search, [this](int type, void *p) {
            SentRequest r;
            r.type = type;
            r.value = reinterpret_cast<intptr_t>(p);
            r.hasQuery = p && type >= TSearchWnd::Act_LoadDataTime && type <= TSearchWnd::Act_LoadDbEvt
                         && type != TSearchWnd::Act_LoadDataSec;
            memset(&r.query, 0, sizeof r.query);
            if (r.hasQuery)
                memcpy(&r.query, p, sizeof r.query);
            sent.append(r);
        }, Qt::DirectConnection);
    }
    void tearDown() { m_pb.tearDown(); }

    // Back to live view, the window hidden and fresh, nothing recorded.
    void reset()
    {
        if (m_search->isVisible())
            m_search->sl_btnclicked(TSearchWnd::Btn_Exit);
        QCoreApplication::processEvents();
        m_pb.toLive();
        m_search->clearRunning();
        m_search->m_loadTimer->stop();
        m_search->m_overlapTimer->stop();
        DalSimRecDbClear();
        sent.clear();
    }

    // A date with recording of cameras 0..2 over [from, to).
    static void record(const QDate &d, int from = 0, int to = 3600, int occ = -1)
    {
        const int o = occ < 0 ? DalSimRecDbAddDate(d.year(), d.month(), d.day()) : occ;
        for (int ch = 0; ch < 3; ++ch)
            DalSimRecDbAddRecording(d.year(), d.month(), d.day(), o, ch, 0, from, to);
    }

    // Shows the window as the SEARCH key does and lets the show settle:
    // its report and its status hide, due 20 ms after the show, have come
    // (else, due still, the hide comes with whatever the test does next
    // that turns the event loop, and is recorded with its requests).
    void open()
    {
        SingleShots shots;
        const bool hidden = !m_search->isVisible();
        m_search->show();
        const int started = shots.takeStarted();
        QVERIFY(started > 0 || !hidden);
        QCoreApplication::processEvents();
        PbFixture::settle();
        QVERIFY(QTest::qWaitFor([&shots] { return shots.allRun(); }));
    }

    // Runs the pending day load now.
    bool runDayLoad()
    {
        if (!m_search->m_loadTimer->isActive())
            return false;
        m_search->m_loadTimer->stop();
        m_search->sl_timeout();
        PbFixture::settle();
        return true;
    }

    QVector<int> types() const
    {
        QVector<int> t;
        for (const SentRequest &r : sent)
            t.append(r.type);
        return t;
    }
    const SentRequest *last(int type) const
    {
        for (int i = sent.size() - 1; i >= 0; --i) {
            if (sent[i].type == type)
                return &sent[i];
        }
        return nullptr;
    }
    int mark(int day) const
    {
        const int c = m_search->m_calendar->cellOfDay(day);
        return c >= 0 ? m_search->m_calendar->m_marks[c] : -1;
    }

    PbFixture m_pb;
    TSearchWnd *m_search = nullptr;
    QVector<SentRequest> sent;
};

#endif
