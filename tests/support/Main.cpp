#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <iostream>

int main(int Count, char** Arguments)
{
    std::cout << std::unitbuf; // a suite that is stopped for taking too long still shows how far it got
    return doctest::Context(Count, Arguments).run();
}
