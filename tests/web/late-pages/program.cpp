// A program for pages that are configured, never built.
int main() {
    return 0;
}
