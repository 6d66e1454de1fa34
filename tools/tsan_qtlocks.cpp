// ThreadSanitizer build only (tools/tsan.sh preloads it into every test):
// Qt's own synchronisation made visible to the sanitizer.
//
// Qt is not instrumented.  Its mutexes are futex-based, a finished thread
// is waited for under such a mutex, and a queued signal or posted event
// crosses threads through the receiving thread's event queue, again under
// Qt's own lock; the sanitizer sees none of these orders and reports what
// they protect as races.  This library takes the place of the Qt functions
// below for every call that comes from outside Qt's own library (calls
// inside it stay with Qt); each runs Qt's own and marks the order it makes:
//  - QMutex lock, tryLock and unlock (QRecursiveMutex locks through them)
//    and the QWaitCondition waits: acquire and release on the mutex;
//  - QThread::start: the thread's finished signal releases on the thread,
//    QThread::wait acquires it once the thread has ended;
//  - emitting a signal, invoking a method and posting an event take the
//    event queue's lock; a queued call delivered to an object
//    (QObject::event, QWidget::event with a meta-call event) acquires it.
// One Qt function is taken over whole: the work a Qt library hands to the
// global thread pool runs in the calling thread (see QThreadPool below).
#include <sanitizer/tsan_interface.h>

#include <QEvent>
#include <QThreadPool>
#include <QThread>
#include <QVariant>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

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

// The event queues, as one lock: a post takes the queue's lock inside Qt,
// so it follows every earlier post and comes before every later delivery.
char s_queue;

void post()
{
    __tsan_acquire(&s_queue);
    __tsan_release(&s_queue);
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

void qthreadStart(QThread *t, int priority) __asm__("_ZN7QThread5startENS_8PriorityE");
void qthreadStart(QThread *t, int priority)
{
    static void (*f)(QThread *, int);
    if (!t->property(kWatched).isValid()) {
        t->setProperty(kWatched, true);
        // Emitted by the thread itself as it ends.
        QObject::connect(t, &QThread::finished, [t] {
            __tsan_release(t);
            post();
        });
    }
    real(f, "_ZN7QThread5startENS_8PriorityE")(t, priority);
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
    post();
    real(f, "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv")(o, mo, i, a);
}

void activate2(QObject *o, int i, void **a) __asm__("_ZN11QMetaObject8activateEP7QObjectiPPv");
void activate2(QObject *o, int i, void **a)
{
    static void (*f)(QObject *, int, void **);
    post();
    real(f, "_ZN11QMetaObject8activateEP7QObjectiPPv")(o, i, a);
}

void activate3(QObject *o, int offset, int i, void **a) __asm__("_ZN11QMetaObject8activateEP7QObjectiiPPv");
void activate3(QObject *o, int offset, int i, void **a)
{
    static void (*f)(QObject *, int, int, void **);
    post();
    real(f, "_ZN11QMetaObject8activateEP7QObjectiiPPv")(o, offset, i, a);
}

bool invokeImpl(QObject *o, void *slot, int type, void *ret)
    __asm__("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
bool invokeImpl(QObject *o, void *slot, int type, void *ret)
{
    static bool (*f)(QObject *, void *, int, void *);
    post();
    return real(f, "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv")(
        o, slot, type, ret);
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
    post();
    return real(f, "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument"
                   "16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_")(o, member, type, ret, a0, a1, a2, a3, a4,
                                                                    a5, a6, a7, a8, a9);
}

void postEvent(QObject *o, QEvent *e, int priority) __asm__("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
void postEvent(QObject *o, QEvent *e, int priority)
{
    static void (*f)(QObject *, QEvent *, int);
    post();
    real(f, "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi")(o, e, priority);
}

bool objectEvent(QObject *o, QEvent *e) __asm__("_ZN7QObject5eventEP6QEvent");
bool objectEvent(QObject *o, QEvent *e)
{
    static bool (*f)(QObject *, QEvent *);
    if (e && e->type() == QEvent::MetaCall)
        __tsan_acquire(&s_queue);
    return real(f, "_ZN7QObject5eventEP6QEvent")(o, e);
}

bool widgetEvent(QObject *w, QEvent *e) __asm__("_ZN7QWidget5eventEP6QEvent");
bool widgetEvent(QObject *w, QEvent *e)
{
    static bool (*f)(QObject *, QEvent *);
    if (e && e->type() == QEvent::MetaCall)
        __tsan_acquire(&s_queue);
    return real(f, "_ZN7QWidget5eventEP6QEvent")(w, e);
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
