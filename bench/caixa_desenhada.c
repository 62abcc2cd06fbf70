/* Waits until an X window shows a stop icon, red, drawn by its program, and
 * prints the seconds from START (a CLOCK_REALTIME time, as bash's
 * EPOCHREALTIME gives it) to the first look that saw it. It looks every
 * 2 ms, reading the window's pixels from the server, so that the time is
 * that of the drawing to within a few milliseconds, not that of a screen
 * grab and its reading by another program. Exits 1 after SECONDS with none.
 *
 *   caixa_desenhada WINDOW START SECONDS
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (double)t.tv_sec + t.tv_nsec / 1e9;
}

/* More than 20 pixels of the icon's red (ImageMagick's #e00000 give or take). */
static int shows_red(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return 0;
    XImage* img = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (img == NULL) return 0;
    int red = 0;
    for (int y = 0; y < a.height && red <= 20; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            const unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (r >= 0xa0 && g <= 0x50 && b <= 0x50) ++red;
        }
    XDestroyImage(img);
    return red > 20;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0; /* the window may go while we look */
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: caixa_desenhada WINDOW START SECONDS\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (d == NULL) return 2;
    XSetErrorHandler(ignore_errors);
    const Window w = (Window)strtoul(argv[1], NULL, 0);
    const double start = strtod(argv[2], NULL);
    const double until = now() + strtod(argv[3], NULL);
    const struct timespec pause = {0, 2000000};
    while (now() < until) {
        const double look = now();
        if (shows_red(d, w)) {
            printf("%.2f\n", look - start);
            return 0;
        }
        nanosleep(&pause, NULL);
    }
    return 1;
}
