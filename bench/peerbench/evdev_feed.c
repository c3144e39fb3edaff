// A pad for Kelvaro fed from a FIFO, for the peer benchmark beside other
// mappers (../shared/peer-bench): preloaded into the program, it makes the
// pad backend find one evdev pad, "/dev/input/event99", whose device file is
// the FIFO the harness writes joystick records (struct js_event) into.
//
//   PEERBENCH_FIFO     the FIFO; without it the library does nothing
//   PEERBENCH_READLOG  (optional) a file where the time each record left the
//                      FIFO is noted: int64 count, then int64 CLOCK_MONOTONIC
//                      nanoseconds per record, mapped shared so the harness
//                      reads it while the program runs
//
// The pad costs the program what a real one does: the loop sleeps on the
// FIFO's descriptor, wakes once when records arrive and takes them in with
// one read(), which returns them as the kernel would (a key or axis event
// and a sync report for each record); the next read finds the FIFO empty.
// udev's enumeration lists the pad (the real monitor stays, with nothing to
// report); the ioctls libevdev asks are answered from the records seen:
// 26 buttons (BTN_TRIGGER upwards, so button n of the records is the pad's
// button n), X and Y on -32768..32767.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/input.h>
#include <linux/joystick.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#define BUTTONS 26
#define MAX_RECORDS 64
#define READLOG_MAX 65536

static const char kNode[] = "/dev/input/event99";
static const char kSysPath[] = "/sys/devices/virtual/input/input99/event99";
static const char kName[] = "peer-bench pad";

static int g_fd = -1;
static uint8_t g_keys[KEY_MAX / 8 + 1];
static int32_t g_axes[2];
static int64_t* g_readlog;

#define REAL(ret, name, ...)            \
    static ret (*real)(__VA_ARGS__);    \
    if (!real) real = (ret(*)(__VA_ARGS__))dlsym(RTLD_NEXT, name)

static int Active(void) { return getenv("PEERBENCH_FIFO") != NULL; }

// ---------------------------------------------------------------- read times
static void OpenReadlog(void) {
    const char* path = getenv("PEERBENCH_READLOG");
    if (g_readlog || !path || !*path) return;
    REAL(int, "open", const char*, int, ...);
    int fd = real(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t size = sizeof(int64_t) * (1 + READLOG_MAX);
    if (ftruncate(fd, (off_t)size) == 0) {
        void* p = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) g_readlog = p;
    }
    close(fd);
}

static void NoteRead(int records) {
    if (!g_readlog) return;
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    int64_t t = (int64_t)ts.tv_sec * 1000000000LL + ts.tv_nsec;
    int64_t n = g_readlog[0];
    for (int i = 0; i < records && n < READLOG_MAX; i++) g_readlog[1 + n++] = t;
    __atomic_store_n(&g_readlog[0], n, __ATOMIC_RELEASE);
}

// ---------------------------------------------------------------- the device file
static int IsNode(const char* path) { return Active() && path && strcmp(path, kNode) == 0; }

static int OpenFifo(void) {
    REAL(int, "open", const char*, int, ...);
    // Read and write: the program is a writer itself, so it never sees the
    // end of the file (and a poll that never sleeps) when the harness closes
    // its end. Non-blocking, as the program opens its pads.
    int fd = real(getenv("PEERBENCH_FIFO"), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        if (g_fd >= 0) close(g_fd);
        g_fd = fd;
        OpenReadlog();
    }
    return fd;
}

#define MODE_ARG(flags, mode)                      \
    mode_t mode = 0;                               \
    if ((flags) & (O_CREAT | O_TMPFILE)) {         \
        va_list ap;                                \
        va_start(ap, flags);                       \
        mode = va_arg(ap, mode_t);                 \
        va_end(ap);                                \
    }

#define DEFINE_OPEN(NAME)                                  \
    int NAME(const char* path, int flags, ...) {           \
        REAL(int, #NAME, const char*, int, ...);           \
        MODE_ARG(flags, mode);                             \
        if (IsNode(path)) return OpenFifo();               \
        return real(path, flags, mode);                    \
    }
DEFINE_OPEN(open)
DEFINE_OPEN(open64)

#define DEFINE_OPENAT(NAME)                                \
    int NAME(int dirfd, const char* path, int flags, ...) { \
        REAL(int, #NAME, int, const char*, int, ...);      \
        MODE_ARG(flags, mode);                             \
        if (IsNode(path)) return OpenFifo();               \
        return real(dirfd, path, flags, mode);             \
    }
DEFINE_OPENAT(openat)
DEFINE_OPENAT(openat64)

int __open_2(const char* path, int flags) { return open(path, flags); }
int __open64_2(const char* path, int flags) { return open64(path, flags); }

int close(int fd) {
    REAL(int, "close", int);
    if (fd == g_fd && fd >= 0) g_fd = -1;
    return real(fd);
}

static void SetKey(int code, int down) {
    if (down) {
        g_keys[code / 8] |= (uint8_t)(1u << (code % 8));
    } else {
        g_keys[code / 8] &= (uint8_t)~(1u << (code % 8));
    }
}

static struct input_event Event(int type, int code, int value) {
    return (struct input_event){.type = (uint16_t)type, .code = (uint16_t)code, .value = value};
}

// Each record becomes a key or axis event and a sync report, as the kernel
// reports one change; records of other kinds are passed over.
ssize_t read(int fd, void* buf, size_t count) {
    REAL(ssize_t, "read", int, void*, size_t);
    if (fd != g_fd || fd < 0) return real(fd, buf, count);
    size_t wanted = count / (2 * sizeof(struct input_event));
    if (wanted == 0) {
        errno = EINVAL;  // evdev's answer to a buffer too small for one event
        return -1;
    }
    if (wanted > MAX_RECORDS) wanted = MAX_RECORDS;
    // The harness writes whole records, each at once; a split one keeps its
    // head for the next read.
    static unsigned char pending[sizeof(struct js_event)];
    static size_t have;
    unsigned char raw[MAX_RECORDS * sizeof(struct js_event)];
    ssize_t got = real(fd, raw + have, wanted * sizeof(struct js_event) - have);
    if (got <= 0) return got;
    // Whole records, the usual case, copy nothing: the feed should cost the
    // program no more than the kernel's own queue does.
    if (have > 0) memcpy(raw, pending, have);
    size_t total = have + (size_t)got;
    size_t records = total / sizeof(struct js_event);
    have = total % sizeof(struct js_event);
    if (have > 0) memcpy(pending, raw + records * sizeof(struct js_event), have);
    NoteRead((int)records);
    struct input_event* out = buf;
    size_t events = 0;
    for (size_t i = 0; i < records; i++) {
        struct js_event record;
        memcpy(&record, raw + i * sizeof record, sizeof record);
        int type = record.type & ~JS_EVENT_INIT;
        if (type == JS_EVENT_BUTTON && record.number < BUTTONS) {
            SetKey(BTN_TRIGGER + record.number, record.value != 0);
            out[events++] = Event(EV_KEY, BTN_TRIGGER + record.number, record.value != 0);
        } else if (type == JS_EVENT_AXIS && record.number < 2) {
            g_axes[record.number] = record.value;
            out[events++] = Event(EV_ABS, record.number == 0 ? ABS_X : ABS_Y, record.value);
        } else {
            continue;
        }
        out[events++] = Event(EV_SYN, SYN_REPORT, 0);
    }
    if (events == 0) {
        errno = EAGAIN;
        return -1;
    }
    return (ssize_t)(events * sizeof(struct input_event));
}

ssize_t __read_chk(int fd, void* buf, size_t count, size_t buflen) {
    (void)buflen;
    return read(fd, buf, count);
}

static int Answer(void* arg, size_t size, const void* data, size_t length) {
    memset(arg, 0, size);
    memcpy(arg, data, length < size ? length : size);
    return (int)(length < size ? length : size);
}

static void SetBit(uint8_t* bits, int bit) { bits[bit / 8] |= (uint8_t)(1u << (bit % 8)); }

int ioctl(int fd, unsigned long request, ...) {
    REAL(int, "ioctl", int, unsigned long, ...);
    va_list ap;
    va_start(ap, request);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    if (fd != g_fd || fd < 0) return real(fd, request, arg);
    if (_IOC_TYPE(request) != 'E' || _IOC_DIR(request) != _IOC_READ) {
        errno = EINVAL;
        return -1;
    }
    const unsigned nr = _IOC_NR(request);
    const size_t size = _IOC_SIZE(request);
    uint8_t bits[KEY_MAX / 8 + 1];
    memset(bits, 0, sizeof bits);
    if (nr == _IOC_NR(EVIOCGID)) {
        struct input_id id = {BUS_USB, 0x1234, 0x0001, 1};
        Answer(arg, size, &id, sizeof id);
        return 0;
    }
    if (nr == _IOC_NR(EVIOCGVERSION)) {
        int version = EV_VERSION;
        Answer(arg, size, &version, sizeof version);
        return 0;
    }
    if (nr == _IOC_NR(EVIOCGNAME(0))) return Answer(arg, size, kName, sizeof kName);
    if (nr == _IOC_NR(EVIOCGPHYS(0)) || nr == _IOC_NR(EVIOCGUNIQ(0))) {
        errno = ENOENT;
        return -1;
    }
    if (nr == _IOC_NR(EVIOCGKEY(0))) return Answer(arg, size, g_keys, sizeof g_keys);
    if (nr == _IOC_NR(EVIOCGPROP(0)) || nr == _IOC_NR(EVIOCGLED(0)) ||
        nr == _IOC_NR(EVIOCGSW(0)))
        return Answer(arg, size, bits, 0);
    if (nr >= _IOC_NR(EVIOCGBIT(0, 0)) && nr <= _IOC_NR(EVIOCGBIT(EV_MAX, 0))) {
        const unsigned type = nr - _IOC_NR(EVIOCGBIT(0, 0));
        if (type == 0) {
            SetBit(bits, EV_SYN);
            SetBit(bits, EV_KEY);
            SetBit(bits, EV_ABS);
        } else if (type == EV_KEY) {
            for (int b = 0; b < BUTTONS; b++) SetBit(bits, BTN_TRIGGER + b);
        } else if (type == EV_ABS) {
            SetBit(bits, ABS_X);
            SetBit(bits, ABS_Y);
        }
        return Answer(arg, size, bits, sizeof bits);
    }
    if (nr == _IOC_NR(EVIOCGABS(ABS_X)) || nr == _IOC_NR(EVIOCGABS(ABS_Y))) {
        struct input_absinfo info = {g_axes[nr - _IOC_NR(EVIOCGABS(0))], -32768, 32767, 0, 0, 0};
        Answer(arg, size, &info, sizeof info);
        return 0;
    }
    errno = EINVAL;
    return -1;
}

// ---------------------------------------------------------------- udev
// The enumeration lists the pad alone (this sandbox has no input devices);
// every other call goes to the real libudev.
struct udev;
struct udev_enumerate;
struct udev_device;
struct udev_list_entry;
static char g_entry, g_device;
#define FAKE_ENTRY ((struct udev_list_entry*)&g_entry)
#define FAKE_DEVICE ((struct udev_device*)&g_device)

struct udev_list_entry* udev_enumerate_get_list_entry(struct udev_enumerate* list) {
    REAL(struct udev_list_entry*, "udev_enumerate_get_list_entry", struct udev_enumerate*);
    return Active() ? FAKE_ENTRY : real(list);
}
struct udev_list_entry* udev_list_entry_get_next(struct udev_list_entry* entry) {
    REAL(struct udev_list_entry*, "udev_list_entry_get_next", struct udev_list_entry*);
    return entry == FAKE_ENTRY ? NULL : real(entry);
}
const char* udev_list_entry_get_name(struct udev_list_entry* entry) {
    REAL(const char*, "udev_list_entry_get_name", struct udev_list_entry*);
    return entry == FAKE_ENTRY ? kSysPath : real(entry);
}
struct udev_device* udev_device_new_from_syspath(struct udev* context, const char* path) {
    REAL(struct udev_device*, "udev_device_new_from_syspath", struct udev*, const char*);
    return Active() && path && strcmp(path, kSysPath) == 0 ? FAKE_DEVICE : real(context, path);
}
const char* udev_device_get_sysname(struct udev_device* device) {
    REAL(const char*, "udev_device_get_sysname", struct udev_device*);
    return device == FAKE_DEVICE ? "event99" : real(device);
}
const char* udev_device_get_devnode(struct udev_device* device) {
    REAL(const char*, "udev_device_get_devnode", struct udev_device*);
    return device == FAKE_DEVICE ? kNode : real(device);
}
const char* udev_device_get_property_value(struct udev_device* device, const char* key) {
    REAL(const char*, "udev_device_get_property_value", struct udev_device*, const char*);
    if (device != FAKE_DEVICE) return real(device, key);
    return key && (strcmp(key, "ID_INPUT") == 0 || strcmp(key, "ID_INPUT_JOYSTICK") == 0) ? "1"
                                                                                           : NULL;
}
struct udev_device* udev_device_get_parent(struct udev_device* device) {
    REAL(struct udev_device*, "udev_device_get_parent", struct udev_device*);
    return device == FAKE_DEVICE ? NULL : real(device);
}
struct udev_device* udev_device_unref(struct udev_device* device) {
    REAL(struct udev_device*, "udev_device_unref", struct udev_device*);
    return device == FAKE_DEVICE ? NULL : real(device);
}
