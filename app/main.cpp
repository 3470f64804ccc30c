// Entry point of zelto-sudoku: parses the command line and runs the game.
#include <cstdio>

int main(int, char**)
{
    std::puts("Zelto Sudoku");
    return 0;
}
