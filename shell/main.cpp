#include <cstdio>

int main()
{
    std::puts("Tarv: das Spielfenster kommt bald.");
    return 0;
}
