#pragma once

#include "desossa_forms_export.h"

#include <QDialog>

namespace desossa {

// The module-wide search dialogs, created at module start-up and freed by
// LibExit. They are shells for now: the search contract (statement,
// condition, sort, returned values) is added with the screens that search.
class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal2 : public TF_PesquisaGlobal
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal5 : public TF_PesquisaGlobal
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
};

class DESOSSA_FORMS_EXPORT TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

} // namespace desossa
