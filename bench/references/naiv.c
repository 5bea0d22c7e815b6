/* Reference for the benchmark: reads the whole t2.txt with one call, takes
 * line 1 as the text and line 2 as the word (a CR before the LF dropped), and
 * runs the same plain scan as the program: every start position in turn, each
 * compared character by character up to the first difference. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int egyezik(const char* s, long i, const char* p, long m)
{
    int l = 1;
    long j = 0;
    while (l && j < m) {
        l = s[i + j] == p[j];
        ++j;
    }
    return l;
}

static int feladat(const char* s, long n, const char* p, long m)
{
    int l = 0;
    long i = 0;
    while (!l && i <= n - m) {
        l = egyezik(s, i, p, m);
        ++i;
    }
    return l;
}

/* The line starting at *pos: its start and length; *pos moves past it. */
static const char* line(const char* data, long size, long* pos, long* length)
{
    const char* start = data + *pos;
    const char* end = memchr(start, '\n', (size_t)(size - *pos));
    *length = end ? end - start : size - *pos;
    *pos += *length + (end != NULL);
    if (end && *length > 0 && start[*length - 1] == '\r') {
        --*length;
    }
    return start;
}

int main(void)
{
    FILE* f = fopen("t2.txt", "rb");
    if (!f || fseek(f, 0, SEEK_END) != 0) {
        return 1;
    }
    const long size = ftell(f);
    rewind(f);
    char* data = malloc((size_t)size + 1);
    if (!data || fread(data, 1, (size_t)size, f) != (size_t)size) {
        return 1;
    }
    fclose(f);
    long pos = 0, n = 0, m = 0;
    const char* s = line(data, size, &pos, &n);
    const char* p = pos < size ? line(data, size, &pos, &m) : "";
    puts(feladat(s, n, p, m) ? "benne van" : "Nincs benne");
    free(data);
    return 0;
}
