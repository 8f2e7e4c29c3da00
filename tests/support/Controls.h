#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tervo::test {

// The control of type T that carries name as its object name, anywhere below parent. A missing
// control fails the test and gives null.
template <class T> T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        ADD_FAILURE() << "no control " << name.toStdString();
    return found;
}

template <class T> T* child(const QObject& parent, const char* name)
{
    return child<T>(parent, QString::fromLatin1(name));
}

// The same for a step that cannot go on without the control: a missing one ends the test.
template <class T> T& requireChild(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        throw std::runtime_error("no control " + name.toStdString());
    return *found;
}

} // namespace tervo::test
