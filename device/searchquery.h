#ifndef SEARCHQUERY_H
#define SEARCHQUERY_H

// The search request of the search window: a plain 208-byte record, zeroed
// before each use, that crosses from the window to the main window, the
// query thread and the device interface's database readers.

#include <cstddef>

struct SearchQuery {
    int mode;              //   0 search mode 0..4
    char szdb[64];         //   4 "/backup/<name>", "" = the unit's disks
    int evttype;           //  68 event type 0..5
    int eventOnly;         //  72 time line of event recordings only
    int year;              //  76
    int month;             //  80
    int day;               //  84
    int dayidx;            //  88 occurrence of a repeated day, -1 = the last
    int page;              //  92 event page, -1 = the last
    int hour;              //  96 ten-minute block of the second maps
    int min;               // 100
    int reserved104;
    int chkday;            // 108 1 = select the day anew
    int lines;             // 112 events per page
    int reserved116;
    int fromYear;          // 120 POS date range, zeros when not used
    int fromMonth;
    int fromDay;
    int toYear;
    int toMonth;
    int toDay;
    union {                // 144
        char text[64];             // POS mode: the search text, not
                                   // terminated when 64 long
        unsigned char channel[64]; // Event mode: bytes 0..15, 1 = camera n+1
    };
};

static_assert(sizeof(SearchQuery) == 208, "SearchQuery");
static_assert(offsetof(SearchQuery, szdb) == 4, "SearchQuery::szdb");
static_assert(offsetof(SearchQuery, evttype) == 68, "SearchQuery::evttype");
static_assert(offsetof(SearchQuery, dayidx) == 88, "SearchQuery::dayidx");
static_assert(offsetof(SearchQuery, chkday) == 108, "SearchQuery::chkday");
static_assert(offsetof(SearchQuery, lines) == 112, "SearchQuery::lines");
static_assert(offsetof(SearchQuery, fromYear) == 120, "SearchQuery::fromYear");
static_assert(offsetof(SearchQuery, toDay) == 140, "SearchQuery::toDay");
static_assert(offsetof(SearchQuery, text) == 144, "SearchQuery::text");

#endif
