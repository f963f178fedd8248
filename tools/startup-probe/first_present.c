/* Loaded into a program with LD_PRELOAD by scripts/startup-ratio: when the program's first
 * SDL_RenderPresent returns, the time (CLOCK_MONOTONIC, nanoseconds) goes to the file named by
 * WOBU_FIRST_PRESENT_FILE and the program ends there, so what is timed is the start to the
 * first frame shown and nothing after it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*) = NULL;
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (real) real(renderer);
  const char* file = getenv("WOBU_FIRST_PRESENT_FILE");
  if (!file) return;
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  char line[64];
  const int n = snprintf(line, sizeof line, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
  const int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    if (write(fd, line, (size_t)n) != n) perror("first_present");
    close(fd);
  }
  _exit(0);
}
