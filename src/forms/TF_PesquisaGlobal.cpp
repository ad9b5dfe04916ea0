#include "TF_PesquisaGlobal.h"

using namespace Qt::StringLiterals;

namespace desossa {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"F_PesquisaGlobal"_s);
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal(parent)
{
    setObjectName(u"F_PesquisaGlobal2"_s);
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_PesquisaGlobal(parent)
{
    setObjectName(u"F_PesquisaGlobal5"_s);
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(u"F_PesquisaGlobal5Report"_s);
}

} // namespace desossa
