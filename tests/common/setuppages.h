// Every page of the setup window in turn, tab by tab, for tests that look
// at each of them.
#ifndef TESTS_SETUPPAGES_H
#define TESTS_SETUPPAGES_H

#include "tsetupwnd.h"

#include <QCoreApplication>

// Opens each tab of `setup` and shows each of its pages; visit(id) runs
// with page id on screen.
template <class Visit>
void forEachSetupPage(TSetupWnd *setup, Visit visit)
{
    static const int tabs[5] = {Btn_Display, Btn_Record, Btn_Device, Btn_Network, Btn_System};
    for (int t = 0; t < 5; ++t) {
        setup->openTab(tabs[t]);
        const int last = t < 4 ? tabs[t + 1] : SETUP_BTN_COUNT;
        for (int id = tabs[t] + 1; id < last; ++id) {
            if (!setup->page(id))
                continue;
            setup->setPage(id);
            QCoreApplication::processEvents();
            visit(id);
        }
    }
}

#endif
