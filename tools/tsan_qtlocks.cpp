// ThreadSanitizer build only (tools/tsan.sh preloads it into every test):
// Qt's own synchronisation made visible to the sanitizer.
//
// Qt is not instrumented.  Its mutexes are futex-based, a finished thread
// is waited for under such a mutex, and a queued signal or posted event
// crosses threads through the receiving thread's event queue, again under
// Qt's own lock; the sanitizer sees none of these orders and reports what
// they protect as races.  This library takes the place of the Qt functions
// below for every call that comes from outside Qt's own library (calls
// inside it stay with Qt); each runs Qt's own and marks the order it makes,
// and only that order:
//  - QMutex lock, tryLock and unlock (QRecursiveMutex locks through them)
//    and the QWaitCondition waits: acquire and release on the mutex;
//  - a QThread's finished signal releases on the thread (connected when
//    the thread is made, before any other slot, so that the queued
//    deliveries of finished come after it); QThread::wait acquires it once
//    the thread has ended, and so does the thread object's destructor,
//    whose own freeing of Qt's thread data is not checked;
//  - a queued call is ordered after what the posting thread did before it
//    posted, and nothing else: an emit releases on the sender object, a
//    queued function object releases on that object, a call by method name
//    and a posted event release on the receiver; the delivery of a queued
//    call (QObject::event, QWidget::event, QThread::event with a meta-call
//    event) acquires on its sender, function object or receiver.  Two threads that each
//    emit or post are not ordered by it, as in Qt.
//  - a queued function object is deleted by whichever thread lets its last
//    reference go: the receiving thread releases on it after the call, and
//    the posting thread acquires before it deletes it.
// A function object run at once by invokeMethod is the caller's code, checked
// as such.  Qt's own work inside a post is not checked (see postBegin).  One
// Qt function is taken over whole: the work a Qt library hands to the global
// thread pool runs in the calling thread (see QThreadPool below).
#include <sanitizer/tsan_interface.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <QThread>
#include <QVariant>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

// The sanitizer's annotations: a thread's memory accesses go unchecked
// between Begin and End (reads and writes share one count).
extern "C" {
void AnnotateIgnoreReadsBegin(const char *file, int line);
void AnnotateIgnoreReadsEnd(const char *file, int line);
}

namespace {

// QDeadlineTimer and QGenericArgument as Qt passes them by value.
struct Deadline {
    long long t1;
    unsigned t2;
    unsigned type;
};
struct GenericArg {
    const void *data;
    const char *name;
};

// A queued function object as Qt's header lays it out: its reference count,
// then the function that calls (1) or deletes (0) it.
struct SlotObject {
    QAtomicInt ref;
    void (*impl)(int which, SlotObject *self, QObject *receiver, void **args, bool *ret);
};

// Where the sender and the function object lie in Qt's meta-call event, and
// the event's virtual table, found once by making an event (Qt keeps the
// class private).
struct MetaCallLayout {
    const void *vtable = nullptr;
    size_t senderAt = 0;
    size_t slotAt = 0;
};

MetaCallLayout findMetaCallLayout();

const MetaCallLayout &metaCallLayout()
{
    static const MetaCallLayout layout = findMetaCallLayout();
    return layout;
}

template <class F>
F real(F &cache, const char *name)
{
    if (!cache) {
        void *f = dlvsym(RTLD_NEXT, name, "Qt_5");
        if (!f)
            f = dlsym(RTLD_NEXT, name);
        if (!f) {
            fprintf(stderr, "tsan_qtlocks: %s not found\n", name);
            abort();
        }
        cache = reinterpret_cast<F>(f);
    }
    return cache;
}

const char kWatched[] = "_tsan_watched";

MetaCallLayout findMetaCallLayout()
{
    using Ctor = void (*)(void *self, SlotObject *slot, const QObject *sender, int signal, int nargs);
    static Ctor ctor;
    real(ctor, "_ZN14QMetaCallEventC1EPN9QtPrivate15QSlotObjectBaseEPK7QObjectii");
    // The event is never deleted: that would delete the function object.
    alignas(16) static unsigned char event[512];
    static SlotObject slot = {QAtomicInt(1), nullptr};
    const quintptr sender = quintptr(0x5a5a5a5a5a5a5a50ULL);
    ctor(event, &slot, reinterpret_cast<const QObject *>(sender), 7, 0);
    MetaCallLayout layout;
    memcpy(&layout.vtable, event, sizeof layout.vtable);
    for (size_t at = sizeof(void *); at + sizeof(void *) <= sizeof event; at += sizeof(void *)) {
        quintptr word;
        memcpy(&word, event + at, sizeof word);
        if (word == sender && !layout.senderAt)
            layout.senderAt = at;
        else if (word == quintptr(&slot) && !layout.slotAt)
            layout.slotAt = at;
    }
    if (!layout.vtable || !layout.senderAt || !layout.slotAt) {
        fprintf(stderr, "tsan_qtlocks: meta-call event layout not found\n");
        abort();
    }
    return layout;
}

// The sender and the function object of a meta-call event (null when it
// has none); false for another event.
bool metaCall(QEvent *e, const QObject **sender, SlotObject **slot)
{
    if (!e || e->type() != QEvent::MetaCall)
        return false;
    const MetaCallLayout &layout = metaCallLayout();
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(e);
    const void *vtable;
    memcpy(&vtable, bytes, sizeof vtable);
    if (vtable != layout.vtable)
        return false;
    memcpy(sender, bytes + layout.senderAt, sizeof *sender);
    memcpy(slot, bytes + layout.slotAt, sizeof *slot);
    return true;
}

// Before and after the delivery of event e to o.
void delivering(QObject *o, QEvent *e)
{
    const QObject *sender;
    SlotObject *slot;
    if (!metaCall(e, &sender, &slot))
        return;
    if (slot)
        __tsan_acquire(slot);
    if (sender)
        __tsan_acquire(const_cast<QObject *>(sender));
    if (!slot && !sender)
        __tsan_acquire(o);
}

void delivered(QEvent *e)
{
    const QObject *sender;
    SlotObject *slot;
    if (metaCall(e, &sender, &slot) && slot)
        __tsan_release(slot);
}

// Event e delivered to o through Qt's event function f.
bool deliver(bool (*f)(QObject *, QEvent *), QObject *o, QEvent *e)
{
    delivering(o, e);
    const bool done = f(o, e);
    delivered(e);
    return done;
}

// Qt's own work inside a post: the event queue of the receiving thread is a
// vector that a post grows or inserts into and the receiving thread's
// delivery pass compacts, each under Qt's own lock, inside functions
// Debian's Qt Core has no names for, and the post's event is made there and
// deleted by the receiving thread.  The sanitizer checks the memory
// functions Qt calls, but it would take these for races, and no suppression
// can name them.  So a thread's accesses are not checked while it posts:
// inside a queued invokeMethod, a postEvent, and an emit outside the GUI
// thread; a slot that such an emit runs at once is checked again while it
// runs (Qt's signal-spy hooks mark it), except a function object connected
// at once, for which Qt 5 marks nothing.
thread_local int t_posting = 0;          // > 0: inside a post, not checked
thread_local int t_suspended[64];        // t_posting of the posts a slot left
thread_local int t_slots = 0;

void touchEndCheck();

void postBegin()
{
    touchEndCheck();
    if (t_posting++ == 0)
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
}

void postEnd()
{
    if (t_posting > 0 && --t_posting == 0)
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
}

// The checking state of a thread as it was before an emit of ours, put back
// after it: Qt skips the end of an emit whose slot deleted the sender, and
// the thread would stay unchecked for the rest of its life.
struct EmitScope {
    const int posting = t_posting;
    const int slotDepth = t_slots;
    ~EmitScope()
    {
        if (t_slots > slotDepth)
            t_slots = slotDepth;
        if (t_posting == posting)
            return;
        if (posting > 0 && t_posting == 0)
            AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
        else if (posting == 0 && t_posting > 0)
            AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
        t_posting = posting;
    }
};

// The same at a thread's end, for an emit inside Qt that lost its end: the
// sanitizer refuses a thread that ends unchecked.  Made by the first post.
struct ThreadEndCheck {
    int made = 0;
    ~ThreadEndCheck()
    {
        if (t_posting > 0) {
            t_posting = 0;
            AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
        }
    }
};
thread_local ThreadEndCheck t_endCheck;

void touchEndCheck()
{
    t_endCheck.made = 1;
}

bool inGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}

// The signal-spy hooks, called by Qt's emit in every thread.
struct SpyHooks {
    void (*signalBegin)(QObject *sender, int index, void **argv);
    void (*slotBegin)(QObject *receiver, int index, void **argv);
    void (*signalEnd)(QObject *sender, int index);
    void (*slotEnd)(QObject *receiver, int index);
};

void spySignalBegin(QObject *, int, void **)
{
    if (!inGuiThread())
        postBegin();
}

void spySignalEnd(QObject *, int)
{
    if (!inGuiThread())
        postEnd();
}

void spySlotBegin(QObject *, int, void **)
{
    const int n = t_slots++;
    const int posting = t_posting;
    if (n < int(sizeof t_suspended / sizeof t_suspended[0]))
        t_suspended[n] = posting;
    if (posting > 0) {
        t_posting = 0;
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    }
}

void spySlotEnd(QObject *, int)
{
    if (t_slots <= 0)
        return;
    const int n = --t_slots;
    const int posting = n < int(sizeof t_suspended / sizeof t_suspended[0]) ? t_suspended[n] : 0;
    if (posting > 0 && t_posting == 0) {
        t_posting = posting;
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    }
}

SpyHooks s_spyHooks = {spySignalBegin, spySlotBegin, spySignalEnd, spySlotEnd};

struct RegisterSpyHooks {
    RegisterSpyHooks()
    {
        using Register = void (*)(SpyHooks *);
        static Register f;
        real(f, "_Z32qt_register_signal_spy_callbacksP21QSignalSpyCallbackSet")(&s_spyHooks);
    }
} s_registerSpyHooks;

// The thread's end, before any queued delivery of its finished signal.
void watchThread(QThread *t)
{
    if (t->property(kWatched).isValid())
        return;
    t->setProperty(kWatched, true);
    // Emitted by the thread itself as it ends.
    QObject::connect(t, &QThread::finished, [t] { __tsan_release(t); });
}

} // namespace

extern "C" {

// ---- QMutex, QWaitCondition ----

void qmutexLock(void *m) __asm__("_ZN6QMutex4lockEv");
void qmutexLock(void *m)
{
    static void (*f)(void *);
    real(f, "_ZN6QMutex4lockEv")(m);
    __tsan_acquire(m);
}

bool qmutexTryLock(void *m, int timeout) __asm__("_ZN6QMutex7tryLockEi");
bool qmutexTryLock(void *m, int timeout)
{
    static bool (*f)(void *, int);
    const bool locked = real(f, "_ZN6QMutex7tryLockEi")(m, timeout);
    if (locked)
        __tsan_acquire(m);
    return locked;
}

void qmutexUnlock(void *m) __asm__("_ZN6QMutex6unlockEv");
void qmutexUnlock(void *m)
{
    static void (*f)(void *);
    __tsan_release(m);
    real(f, "_ZN6QMutex6unlockEv")(m);
}

bool qwaitDeadline(void *cond, void *m, Deadline d) __asm__("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
bool qwaitDeadline(void *cond, void *m, Deadline d)
{
    static bool (*f)(void *, void *, Deadline);
    __tsan_release(m);
    const bool woken = real(f, "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer")(cond, m, d);
    __tsan_acquire(m);
    return woken;
}

bool qwaitMs(void *cond, void *m, unsigned long ms) __asm__("_ZN14QWaitCondition4waitEP6QMutexm");
bool qwaitMs(void *cond, void *m, unsigned long ms)
{
    static bool (*f)(void *, void *, unsigned long);
    __tsan_release(m);
    const bool woken = real(f, "_ZN14QWaitCondition4waitEP6QMutexm")(cond, m, ms);
    __tsan_acquire(m);
    return woken;
}

// ---- QThread ----

// Our threads' constructors call the base one: the finished connection is
// then the thread's first.
void qthreadCtor2(QThread *t, QObject *parent) __asm__("_ZN7QThreadC2EP7QObject");
void qthreadCtor2(QThread *t, QObject *parent)
{
    static void (*f)(QThread *, QObject *);
    real(f, "_ZN7QThreadC2EP7QObject")(t, parent);
    watchThread(t);
}

void qthreadCtor1(QThread *t, QObject *parent) __asm__("_ZN7QThreadC1EP7QObject");
void qthreadCtor1(QThread *t, QObject *parent)
{
    static void (*f)(QThread *, QObject *);
    real(f, "_ZN7QThreadC1EP7QObject")(t, parent);
    watchThread(t);
}

// A thread made inside Qt is watched from its start.
void qthreadStart(QThread *t, int priority) __asm__("_ZN7QThread5startENS_8PriorityE");
void qthreadStart(QThread *t, int priority)
{
    static void (*f)(QThread *, int);
    watchThread(t);
    real(f, "_ZN7QThread5startENS_8PriorityE")(t, priority);
}

// A thread object's end: the thread that ended woke its waiters on a wait
// condition of the object, under the object's own lock, and the condition
// goes with the object.  Our thread classes' destructors call this one; what
// it frees is Qt's own and not checked.
void qthreadDtor2(QThread *t) __asm__("_ZN7QThreadD2Ev");
void qthreadDtor2(QThread *t)
{
    static void (*f)(QThread *);
    real(f, "_ZN7QThreadD2Ev");
    __tsan_acquire(t);
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    f(t);
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
}

bool qthreadWaitDeadline(QThread *t, Deadline d) __asm__("_ZN7QThread4waitE14QDeadlineTimer");
bool qthreadWaitDeadline(QThread *t, Deadline d)
{
    static bool (*f)(QThread *, Deadline);
    const bool ended = real(f, "_ZN7QThread4waitE14QDeadlineTimer")(t, d);
    if (ended)
        __tsan_acquire(t);
    return ended;
}

bool qthreadWaitMs(QThread *t, unsigned long ms) __asm__("_ZN7QThread4waitEm");
bool qthreadWaitMs(QThread *t, unsigned long ms)
{
    static bool (*f)(QThread *, unsigned long);
    const bool ended = real(f, "_ZN7QThread4waitEm")(t, ms);
    if (ended)
        __tsan_acquire(t);
    return ended;
}

// ---- signals, invoked methods and posted events ----

void activate1(QObject *o, const void *mo, int i, void **a) __asm__("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
void activate1(QObject *o, const void *mo, int i, void **a)
{
    static void (*f)(QObject *, const void *, int, void **);
    __tsan_release(o);
    EmitScope scope;
    real(f, "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv")(o, mo, i, a);
}

void activate2(QObject *o, int i, void **a) __asm__("_ZN11QMetaObject8activateEP7QObjectiPPv");
void activate2(QObject *o, int i, void **a)
{
    static void (*f)(QObject *, int, void **);
    __tsan_release(o);
    EmitScope scope;
    real(f, "_ZN11QMetaObject8activateEP7QObjectiPPv")(o, i, a);
}

void activate3(QObject *o, int offset, int i, void **a) __asm__("_ZN11QMetaObject8activateEP7QObjectiiPPv");
void activate3(QObject *o, int offset, int i, void **a)
{
    static void (*f)(QObject *, int, int, void **);
    __tsan_release(o);
    EmitScope scope;
    real(f, "_ZN11QMetaObject8activateEP7QObjectiiPPv")(o, offset, i, a);
}

// A call that invokeMethod posts rather than runs at once.
bool queuedCall(QObject *o, int type)
{
    return type == Qt::QueuedConnection || type == Qt::BlockingQueuedConnection
        || (type == Qt::AutoConnection && o && o->thread() != QThread::currentThread());
}

// A function object run by invokeMethod: at once (its races are the
// caller's), or queued.  Queued, Qt lets the caller's reference go inside
// invokeMethod, and the caller deletes the object when the receiving thread
// has let its own go already; here the caller keeps one more reference, so
// that the deletion comes after the acquire.
bool invokeImpl(QObject *o, SlotObject *slot, int type, void *ret)
    __asm__("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
bool invokeImpl(QObject *o, SlotObject *slot, int type, void *ret)
{
    static bool (*f)(QObject *, SlotObject *, int, void *);
    real(f, "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    if (!queuedCall(o, type) || !slot)
        return f(o, slot, type, ret);
    slot->ref.ref();
    __tsan_release(slot);
    postBegin();
    const bool posted = f(o, slot, type, ret);
    postEnd();
    if (type == Qt::BlockingQueuedConnection)
        __tsan_acquire(slot);
    if (!slot->ref.deref()) {
        __tsan_acquire(slot);
        slot->impl(0, slot, nullptr, nullptr, nullptr);
    }
    return posted;
}

bool invokeByName(QObject *o, const char *member, int type, GenericArg ret, GenericArg a0, GenericArg a1,
                  GenericArg a2, GenericArg a3, GenericArg a4, GenericArg a5, GenericArg a6, GenericArg a7,
                  GenericArg a8, GenericArg a9)
    __asm__("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument"
            "16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
bool invokeByName(QObject *o, const char *member, int type, GenericArg ret, GenericArg a0, GenericArg a1,
                  GenericArg a2, GenericArg a3, GenericArg a4, GenericArg a5, GenericArg a6, GenericArg a7,
                  GenericArg a8, GenericArg a9)
{
    static bool (*f)(QObject *, const char *, int, GenericArg, GenericArg, GenericArg, GenericArg, GenericArg,
                     GenericArg, GenericArg, GenericArg, GenericArg, GenericArg, GenericArg);
    real(f, "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument"
            "16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    if (!queuedCall(o, type))
        return f(o, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    __tsan_release(o);
    postBegin();
    const bool posted = f(o, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    postEnd();
    return posted;
}

void postEvent(QObject *o, QEvent *e, int priority) __asm__("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
void postEvent(QObject *o, QEvent *e, int priority)
{
    static void (*f)(QObject *, QEvent *, int);
    __tsan_release(o);
    postBegin();
    real(f, "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi")(o, e, priority);
    postEnd();
}

bool objectEvent(QObject *o, QEvent *e) __asm__("_ZN7QObject5eventEP6QEvent");
bool objectEvent(QObject *o, QEvent *e)
{
    static bool (*f)(QObject *, QEvent *);
    return deliver(real(f, "_ZN7QObject5eventEP6QEvent"), o, e);
}

// A thread object takes its queued calls through its own event function,
// which calls QObject's inside Qt.
bool threadEvent(QObject *t, QEvent *e) __asm__("_ZN7QThread5eventEP6QEvent");
bool threadEvent(QObject *t, QEvent *e)
{
    static bool (*f)(QObject *, QEvent *);
    return deliver(real(f, "_ZN7QThread5eventEP6QEvent"), t, e);
}

bool widgetEvent(QObject *w, QEvent *e) __asm__("_ZN7QWidget5eventEP6QEvent");
bool widgetEvent(QObject *w, QEvent *e)
{
    static bool (*f)(QObject *, QEvent *);
    return deliver(real(f, "_ZN7QWidget5eventEP6QEvent"), w, e);
}

} // extern "C"

// ---- QThreadPool ----

// Qt's image conversion splits a large image among the global pool's
// threads and waits for them on a semaphore, both inside Qt (the skin's
// parts are converted so as it is decoded); the sanitizer sees neither the
// pool's lock nor the semaphore.  The work runs in the calling thread
// instead, as Qt itself runs it when the caller is a pool thread.  Our own
// code starts nothing on the pool.
void poolStart(QThreadPool *pool, std::function<void()> work, int priority)
    __asm__("_ZN11QThreadPool5startESt8functionIFvvEEi");
void poolStart(QThreadPool *, std::function<void()> work, int)
{
    work();
}
