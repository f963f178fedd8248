/* launch FILE PROGRAM [ARGS...]: starts PROGRAM with the first-present probe's file set to
 * FILE, waits for it, and prints the milliseconds from just before the start to its first
 * presented frame (or "failed"). */
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: launch FILE PROGRAM [ARGS...]\n");
    return 2;
  }
  unlink(argv[1]);
  setenv("WOBU_FIRST_PRESENT_FILE", argv[1], 1);
  const long long start = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  FILE* in = fopen(argv[1], "r");
  long long shown = 0;
  if (!in || fscanf(in, "%lld", &shown) != 1) {
    printf("failed\n");
    return 1;
  }
  fclose(in);
  printf("%.2f\n", (double)(shown - start) / 1e6);
  return 0;
}
