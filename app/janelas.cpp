/*
 * Makes and destroys the windows held by the global Form pointers.
 */
#include "app/janelas.h"

#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace app {

void criaJanelas()
{
    Form1 = new TForm1();
    // With its own dispatch, an error in FormCreate ends here and executa still counts the windows
    // as made.
    plat::dispatch([] { Form1->FormCreate(); });
    // The others when first opened (ui/sob_demanda.h).
}

void destroiJanelas()
{
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

}  // namespace app
