// A pupil's program that answers: it reads its t2.txt and says the verdict.
#include <fstream>
#include <iostream>
#include <string>

int main()
{
    std::ifstream be("t2.txt");
    std::string szoveg;
    std::string szo;
    if (!std::getline(be, szoveg) || !std::getline(be, szo)) {
        std::cerr << "Hibas fajlnev\n";
        return 1;
    }
    std::cout << (szoveg.find(szo) != std::string::npos ? "benne van" : "Nincs benne") << '\n';
    return 0;
}
