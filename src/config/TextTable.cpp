/*
 * Holds the shipped Russian texts in index order and one process-wide current table of TextCount
 * strings, which every tx() call reads. The current table starts as the Russian shipped texts on
 * first use. setLanguage() refills it from the Russian or the English shipped table, setText()
 * overrides single entries, and resetTexts() refills it in its present language, dropping those
 * overrides. shippedText() and textName() read the shipped tables directly, so they ignore
 * overrides, and textIdByName() maps an identifier's name back to its id. Every function that
 * takes an id checks its range first and gives an empty result outside it.
 */
#include "config/TextTable.h"

#include "config/ShippedText.h"

#include <QLatin1String>

#include <array>
#include <string_view>

namespace tervo {
namespace {

// One line per entry, in index order: the identifier and its shipped text side by side, so that a
// translator can work through the table from top to bottom. Entries that no window uses keep their
// place (the index is part of the interface); "txtBlankNNN" entries are empty on purpose.
//
// A few texts deliberately begin or end with a blank: they are glued to another entry (a unit after a
// heading, a suffix after a label) or are shipped that way (txtAmbientTemp).
// clang-format off
constexpr ShippedTable kShipped{{
    /*   0 */ TERVO_TEXT(txtTitleHeatLossPipe, u"Теплопотери трубопровода"),
    /*   1 */ TERVO_TEXT(txtTitleTempDropPipe, u"Изменение температуры среды в трубопроводе"),
    /*   2 */ TERVO_TEXT(txtTitleSurfaceTempPipe, u"Температура поверхности трубопровода"),
    /*   3 */ TERVO_TEXT(txtTitleFreezePipe, u"Время замерзания трубопровода"),
    /*   4 */ TERVO_TEXT(txtTitleCondensationPipe, u"Защита трубопровода от конденсации"),
    /*   5 */ TERVO_TEXT(txtTitleHeatLossSheet, u"Теплопотери плоской поверхности"),
    /*   6 */ TERVO_TEXT(txtTitleSurfaceTempSheet, u"Температура плоской поверхности"),
    /*   7 */ TERVO_TEXT(txtTitleCondensationSheet, u"Защита плоской поверхности от конденсации"),
    /*   8 */ TERVO_TEXT(txtTitleSurfaceCoefficient, u"Расчет коэффициента теплоотдачи h"),
    /*   9 */ TERVO_TEXT(txtParameters, u"Исходные данные"),
    /*  10 */ TERVO_TEXT(txtResults, u"Результаты"),
    /*  11 */ TERVO_TEXT(txtAmbientTemp, u"Температура окружающей среды "),
    /*  12 */ TERVO_TEXT(txtMediumTemp, u"Температура рабочей среды"),
    /*  13 */ TERVO_TEXT(txtPipeDiameter, u"Наружный диаметр трубы"),
    /*  14 */ TERVO_TEXT(txtInsulationThickness, u"Толщина изоляции"),
    /*  15 */ TERVO_TEXT(txtPipeLength, u"Длина трубопровода"),
    /*  16 */ TERVO_TEXT(txtSurfaceCoefficient, u"Коэффициент теплоотдачи поверхности h"),
    /*  17 */ TERVO_TEXT(txtCostPerKw, u"Стоимость энергии за 1 кВт·ч"),
    /*  18 */ TERVO_TEXT(txtMeanConductivity, u"Средняя теплопроводность λ"),
    /*  19 */ TERVO_TEXT(txtHeatLossQ, u"Теплопотери Q"),
    /*  20 */ TERVO_TEXT(txtMediumDensity, u"Плотность среды"),
    /*  21 */ TERVO_TEXT(txtHeatCapacity, u"Удельная теплоемкость"),
    /*  22 */ TERVO_TEXT(txtFlow, u"Расход среды"),
    /*  23 */ TERVO_TEXT(txtEmissivity, u"Степень черноты поверхности ε"),
    /*  24 */ TERVO_TEXT(txtTempChange, u"Изменение температуры среды"),
    /*  25 */ TERVO_TEXT(txtSurfaceTemp, u"Температура поверхности"),
    /*  26 */ TERVO_TEXT(txtFreezingTemp, u"Температура замерзания среды"),
    /*  27 */ TERVO_TEXT(txtLatentHeat, u"Удельная теплота замерзания"),
    /*  28 */ TERVO_TEXT(txtMaxIce, u"Максимально допустимая доля льда"),
    /*  29 */ TERVO_TEXT(txtCriticalFreezeTime, u"Критическое время замерзания"),
    /*  30 */ TERVO_TEXT(txtRelHumidity, u"Относительная влажность воздуха"),
    /*  31 */ TERVO_TEXT(txtDewPoint, u"Температура точки росы"),
    /*  32 */ TERVO_TEXT(txtMinThickness, u"Минимальная толщина изоляции"),
    /*  33 */ TERVO_TEXT(txtProductSize, u"Типоразмер изделия"),
    /*  34 */ TERVO_TEXT(txtSurfaceArea, u"Площадь поверхности"),
    /*  35 */ TERVO_TEXT(txtTransmittanceK, u"Коэффициент теплопередачи k"),
    /*  36 */ TERVO_TEXT(txtConductivityLambda, u"Теплопроводность λ"),
    /*  37 */ TERVO_TEXT(txtHeatLossReduction, u"Снижение теплопотерь"),
    /*  38 */ TERVO_TEXT(txtCloseLower, u"закрыть"),
    /*  39 */ TERVO_TEXT(txtHelp, u"Справка"),
    /*  40 */ TERVO_TEXT(txtCalculate, u"Рассчитать"),
    /*  41 */ TERVO_TEXT(txtPrint, u"Печать"),
    /*  42 */ TERVO_TEXT(txtCalculateH, u"Расчет h"),
    /*  43 */ TERVO_TEXT(txtInfoHeatLossPipe,
                         u"Даже изолированный трубопровод отдает тепло в окружающую среду, но значительно "
                         u"меньше, чем неизолированный. Введите рабочие температуры, размеры трубопровода, "
                         u"толщину и материал изоляции, чтобы рассчитать тепловой поток Q, коэффициент "
                         u"теплопередачи k и снижение теплопотерь по сравнению с неизолированной трубой. "
                         u"По стоимости энергии определяются затраты на теплопотери в час и тем самым "
                         u"экономия, которую дает изоляция. Коэффициент теплоотдачи поверхности h с учетом "
                         u"места установки и покровного слоя можно рассчитать кнопкой рядом с полем h."),
    /*  44 */ TERVO_TEXT(txtInfoTempDropPipe,
                         u"Из-за теплопотерь температура среды вдоль трубопровода снижается; если среда "
                         u"холоднее окружающего воздуха, она, наоборот, нагревается. Величина этого "
                         u"изменения температуры важна для оценки изоляции, особенно на протяженных "
                         u"трубопроводах и при малом расходе. Введите параметры среды, расход, размеры "
                         u"трубопровода и данные изоляции, чтобы рассчитать изменение температуры среды и "
                         u"тепловой поток. Коэффициент теплоотдачи поверхности h можно рассчитать кнопкой "
                         u"рядом с полем h."),
    /*  45 */ TERVO_TEXT(txtInfoSurfaceTempPipe,
                         u"Температура поверхности изоляции важна для защиты персонала от ожогов на горячих "
                         u"трубопроводах, а на холодных трубопроводах показывает, не выпадет ли на "
                         u"поверхности конденсат. Программа рассчитывает температуру наружной поверхности "
                         u"изоляции по заданным температурам, диаметру трубы, толщине и материалу изоляции "
                         u"и коэффициенту теплоотдачи h. Коэффициент h с учетом места установки и "
                         u"покровного слоя можно рассчитать кнопкой рядом с полем h."),
    /*  46 */ TERVO_TEXT(txtInfoFreezePipe,
                         u"Когда движение среды в трубопроводе прекращается, ее температура постепенно "
                         u"приближается к температуре окружающего воздуха, и при морозе среда может "
                         u"замерзнуть. Программа рассчитывает время, за которое в трубопроводе образуется "
                         u"критическое, то есть максимально допустимое, количество льда. При максимальной "
                         u"доле льда 0 % рассчитывается время до достижения температуры замерзания. "
                         u"Параметры среды по умолчанию соответствуют воде. Для стандартных толщин "
                         u"изоляции дополнительно выводится таблица времени замерзания."),
    /*  47 */ TERVO_TEXT(txtInfoCondensationPipe,
                         u"Холодные трубопроводы изолируют прежде всего для того, чтобы на поверхности "
                         u"изоляции не выпадал конденсат: ее температура должна оставаться выше точки росы "
                         u"окружающего воздуха. Программа рассчитывает точку росы, минимальную толщину "
                         u"изоляции, необходимую для предотвращения конденсации, и подходящий типоразмер "
                         u"изделия. При металлическом покровном слое рекомендуется рассчитать коэффициент "
                         u"теплоотдачи h кнопкой рядом с полем h, так как блестящие поверхности излучают "
                         u"мало тепла. Если стандартных толщин трубок производителя недостаточно, нужен "
                         u"второй слой из трубок или из листового материала."),
    /*  48 */ TERVO_TEXT(txtInfoHeatLossSheet,
                         u"Изолированные поверхности, например стенки емкостей, воздуховодов и "
                         u"оборудования, также отдают тепло в окружающую среду. Введите температуры, "
                         u"толщину и материал изоляции, площадь поверхности и стоимость энергии, чтобы "
                         u"рассчитать тепловой поток через изоляцию, коэффициент теплопередачи k и затраты "
                         u"на теплопотери в час. Сравнение с неизолированной поверхностью показывает, "
                         u"насколько изоляция снижает теплопотери. При необходимости коэффициент "
                         u"теплоотдачи h можно рассчитать кнопкой рядом с полем h."),
    /*  49 */ TERVO_TEXT(txtInfoSurfaceTempSheet,
                         u"Температура поверхности изоляции особенно важна там, где на холодных частях "
                         u"установки может выпадать конденсат; на горячих поверхностях она определяет "
                         u"опасность ожогов. Программа рассчитывает температуру наружной поверхности "
                         u"изоляции по заданным температурам, толщине и материалу изоляции и коэффициенту "
                         u"теплоотдачи h. Коэффициент h с учетом места установки и покровного слоя можно "
                         u"рассчитать кнопкой рядом с полем h."),
    /*  50 */ TERVO_TEXT(txtInfoCondensationSheet,
                         u"Холодные поверхности изолируют прежде всего для того, чтобы на поверхности "
                         u"изоляции не выпадал конденсат. Программа рассчитывает точку росы окружающего "
                         u"воздуха, минимальную толщину изоляции, при которой температура поверхности "
                         u"остается выше точки росы, и подходящий типоразмер изделия. При металлическом "
                         u"покровном слое рекомендуется рассчитать коэффициент теплоотдачи h кнопкой рядом "
                         u"с полем h. Если стандартных толщин листового материала производителя "
                         u"недостаточно, нужен второй слой листового материала."),
    /*  51 */ TERVO_TEXT(txtInfoSurfaceCoefficient,
                         u"Коэффициент теплоотдачи поверхности h складывается из лучистой и конвективной "
                         u"составляющих. Лучистая составляющая зависит от разности температур поверхности "
                         u"и окружающей среды и от степени черноты поверхности ε. Типичные значения ε: "
                         u"0,13 для алюминия, 0,44 для оцинкованной стали и 0,93 для неметаллических "
                         u"поверхностей, например самой изоляции. Конвективная составляющая зависит от "
                         u"движения воздуха (в помещении или на ветру снаружи) и от расположения "
                         u"поверхности. Для других случаев см. ISO 12241:1998."),
    /*  52 */ TERVO_TEXT(txtInfoConductivity,
                         u"Введите нужное значение теплопроводности изоляционного материала. Значение "
                         u"должно относиться к средней температуре изоляционного слоя, то есть примерно к "
                         u"среднему между температурой среды и температурой наружной поверхности изоляции. "
                         u"Это значение используется в расчетах, пока в списке материалов выбран этот "
                         u"пункт. Принимаются значения не более 0,065 Вт/мК."),
    /*  53 */ TERVO_TEXT(txtProductName, u"Tervo"),
    /*  54 */ TERVO_TEXT(txtProductTitle, u"Расчет тепловой изоляции трубопроводов и поверхностей"),
    /*  55 */ TERVO_TEXT(txtBasedOnStandard, u"Расчет основан на 'ISO 12241:1998'"),
    /*  56 */ TERVO_TEXT(txtProject, u"Проект"),
    /*  57 */ TERVO_TEXT(txtCompany, u"Компания"),
    /*  58 */ TERVO_TEXT(txtMsgEnterSensibleValues, u"Пожалуйста, введите значения, имеющие смысл!"),
    /*  59 */ TERVO_TEXT(txtSeeHelp, u"см. справку"),
    /*  60 */ TERVO_TEXT(txtNever, u"никогда"),
    /*  61 */ TERVO_TEXT(txtMsgSelectMaterial, u"Пожалуйста, перед расчетом введите тип материала."),
    /*  62 */ TERVO_TEXT(txtAdditionalParameters, u"Дополнительные параметры"),
    /*  63 */ TERVO_TEXT(txtCheck, u"Управление"),
    /*  64 */ TERVO_TEXT(txtOk, u"OK"),
    /*  65 */ TERVO_TEXT(txtClose, u"Закрыть"),
    /*  66 */ TERVO_TEXT(txtConfirm, u"Подтвердить"),
    /*  67 */ TERVO_TEXT(txtContinue, u"Продолжить"),
    /*  68 */ TERVO_TEXT(txtPrintResult, u"Распечатать результат"),
    /*  69 */ TERVO_TEXT(txtCopyResults, u"Копировать результаты в буфер обмена"),
    /*  70 */ TERVO_TEXT(txtChooseNextStep, u"Выберите дальнейшее действие:"),
    /*  71 */ TERVO_TEXT(txtConductivity, u"Заданная теплопроводность"),
    /*  72 */ TERVO_TEXT(txtNone, u"Нет"),
    /*  73 */ TERVO_TEXT(txtInsulationMaterial, u"Изоляционный материал"),
    /*  74 */ TERVO_TEXT(txtRemarks, u"Примечание"),
    /*  75 */ TERVO_TEXT(txtSalesContact, u"Контакты отдела продаж"),
    /*  76 */ TERVO_TEXT(txtAltFreezeTime, u"Время замерзания по толщинам"),
    /*  77 */ TERVO_TEXT(txtSheetWidth, u"Ширина поверхности (м)"),
    /*  78 */ TERVO_TEXT(txtCostPerHour, u"Стоимость теплопотерь в час"),
    /*  79 */ TERVO_TEXT(txtFrozenMedium, u"среда замерзла"),
    /*  80 */ TERVO_TEXT(txtSelect, u"Выберите..."),
    /*  81 */ TERVO_TEXT(txtCalculationType, u"Место установки"),
    /*  82 */ TERVO_TEXT(txtInside, u"В помещении"),
    /*  83 */ TERVO_TEXT(txtOutside, u"На открытом воздухе"),
    /*  84 */ TERVO_TEXT(txtVertical, u"Вертикально"),
    /*  85 */ TERVO_TEXT(txtHorizontal, u"Горизонтально"),
    /*  86 */ TERVO_TEXT(txtWindSpeed, u"Скорость ветра (м/с)"),
    /*  87 */ TERVO_TEXT(txtCladdingType, u"Тип покровного слоя"),
    /*  88 */ TERVO_TEXT(txtMsgSelectFlowUnit, u"Пожалуйста, выберите размерность расхода перед вычислением"),
    /*  89 */ TERVO_TEXT(txtErrPrint, u"Ошибка печати! Error:"),
    /*  90 */ TERVO_TEXT(txtErrShowForm, u"Невозможно показать форму расчета! Error:"),
    /*  91 */ TERVO_TEXT(txtErrCalculation, u"Ошибка вычисления! Error:"),
    /*  92 */ TERVO_TEXT(txtErrReadTolerance, u"Ошибка чтения таблицы допусков! Error:"),
    /*  93 */ TERVO_TEXT(txtErrFindTolerance, u"Невозможно найти таблицу допусков! Error:"),
    /*  94 */ TERVO_TEXT(txtErrReadIni, u"Ошибка чтения Inifile! Error:"),
    /*  95 */ TERVO_TEXT(txtErrCladding, u"Невозможно получить параметры покрытия! Error:"),
    /*  96 */ TERVO_TEXT(txtErrZeroEpsilon, u"нулевое значение epsilon!"),
    /*  97 */ TERVO_TEXT(txtErrMedium, u"невозможно прочитать параметры вещества"),
    /*  98 */ TERVO_TEXT(txtErrSheetWidth, u"Неправильное значение ширины листа! Пожалуйста, повторите!"),
    /*  99 */ TERVO_TEXT(txtErrCalculateH,
                         u"Вычисление h не удалось! Пожалуйста, проверьте данные и повторите вычисление! "
                         u"Error:"),
    /* 100 */ TERVO_TEXT(txtErrTempTooHigh,
                         u"Температура окружающий среды или вещества слишком высокие для выбранного "
                         u"материала! Вычисление игнорировано!"),
    /* 101 */ TERVO_TEXT(txtErrTempTooLow,
                         u"Температура окружающий среды или вещества слишком низкие для выбранного "
                         u"материала!"),
    /* 102 */ TERVO_TEXT(txtProductTitle2, u"Расчет тепловой изоляции трубопроводов и поверхностей"),
    /* 103 */ TERVO_TEXT(txtUnitHour, u"ч"),
    /* 104 */ TERVO_TEXT(txtUnitCurrency, u"руб."),
    /* 105 */ TERVO_TEXT(txtUnitCelsius, u"°C"),
    /* 106 */ TERVO_TEXT(txtUnitMillimetre, u"мм"),
    /* 107 */ TERVO_TEXT(txtUnitMetre, u"м"),
    /* 108 */ TERVO_TEXT(txtUnitDensity, u"кг/м3"),
    /* 109 */ TERVO_TEXT(txtUnitSpecificHeat, u"Дж/кгК"),
    /* 110 */ TERVO_TEXT(txtUnitCoefficient, u"Вт/м2К"),
    /* 111 */ TERVO_TEXT(txtUnitSquareMetre, u"м2"),
    /* 112 */ TERVO_TEXT(txtUnitWatt, u"Вт"),
    /* 113 */ TERVO_TEXT(txtUnitConductivity, u"Вт/мК"),
    /* 114 */ TERVO_TEXT(txtUnitTransmittance, u"Вт/м2К"),
    /* 115 */ TERVO_TEXT(txtUnitLatentHeat, u"кДж/кг"),
    /* 116 */ TERVO_TEXT(txtUnitPercent, u"%"),
    /* 117 */ TERVO_TEXT(txtButtonHeatLoss, u"Теплопотери"),
    /* 118 */ TERVO_TEXT(txtButtonCondensation, u"Защита от конденсации"),
    /* 119 */ TERVO_TEXT(txtButtonTempDrop, u"Изменение температуры"),
    /* 120 */ TERVO_TEXT(txtButtonSurfaceTemp, u"Температура поверхности"),
    /* 121 */ TERVO_TEXT(txtButtonFreeze, u"Время замерзания"),
    /* 122 */ TERVO_TEXT(txtPipes, u"Трубопроводы"),
    /* 123 */ TERVO_TEXT(txtSheets, u"Плоские поверхности"),
    /* 124 */ TERVO_TEXT(txtInformation, u"О программе"),
    /* 125 */ TERVO_TEXT(txtAltProductSize, u"Другая толщина изоляции"),
    /* 126 */ TERVO_TEXT(txtMsgConfirmClose, u"Are you sure to close the program?"),
    /* 127 */ TERVO_TEXT(txtBlank127, u""),
    /* 128 */ TERVO_TEXT(txtBlank128, u""),
    /* 129 */ TERVO_TEXT(txtBlank129, u""),
    /* 130 */ TERVO_TEXT(txtBlank130, u""),
    /* 131 */ TERVO_TEXT(txtBlank131, u""),
    /* 132 */ TERVO_TEXT(txtBlank132, u""),
    /* 133 */ TERVO_TEXT(txtBlank133, u""),
    /* 134 */ TERVO_TEXT(txtBlank134, u""),
    /* 135 */ TERVO_TEXT(txtCo2LossInsulated, u"Теплопотери с изоляцией"),
    /* 136 */ TERVO_TEXT(txtCo2LossBare, u"Теплопотери без изоляции"),
    /* 137 */ TERVO_TEXT(txtCo2SavingsPercent, u"Экономия тепла"),
    // 138 and 151 end with a blank because the report heading glues the unit directly to them.
    /* 138 */ TERVO_TEXT(txtCo2OilSavings, u"Экономия топлива в год "),
    /* 139 */ TERVO_TEXT(txtCo2Reduction, u"Снижение выбросов CO2 в год"),
    /* 140 */ TERVO_TEXT(txtCo2FlowTemp, u"Температура подачи"),
    /* 141 */ TERVO_TEXT(txtBlank141, u""),
    /* 142 */ TERVO_TEXT(txtCo2PipeDiameter, u"Диаметр трубы"),
    /* 143 */ TERVO_TEXT(txtCo2Thickness, u"Толщина изоляции"),
    /* 144 */ TERVO_TEXT(txtCo2PipeLength, u"Длина трубопровода"),
    /* 145 */ TERVO_TEXT(txtCo2ResultsWith, u"Результаты при изоляции материалом"),
    /* 146 */ TERVO_TEXT(txtBlank146, u""),
    /* 147 */ TERVO_TEXT(txtBlank147, u""),
    /* 148 */ TERVO_TEXT(txtCo2HeatingDays, u"Отопительных дней в году"),
    /* 149 */ TERVO_TEXT(txtCo2OperatingHours, u"Часов работы в сутки"),
    /* 150 */ TERVO_TEXT(txtCo2Efficiency, u"КПД отопительной установки"),
    /* 151 */ TERVO_TEXT(txtCo2CostSavings, u"Экономия средств в год "),
    /* 152 */ TERVO_TEXT(txtCo2Product, u"Изделие"),
    /* 153 */ TERVO_TEXT(txtBlank153, u""),
    /* 154 */ TERVO_TEXT(txtCo2FlowTemp2, u"Температура подачи"),
    /* 155 */ TERVO_TEXT(txtCo2OutsideTemp, u"Наружная температура"),
    /* 156 */ TERVO_TEXT(txtCo2OilPrice, u"Цена жидкого топлива за литр"),
    /* 157 */ TERVO_TEXT(txtUnitLitre, u"л"),
    /* 158 */ TERVO_TEXT(txtUnitKilogram, u"кг"),
    /* 159 */ TERVO_TEXT(txtUnitDays, u"дней"),
    /* 160 */ TERVO_TEXT(txtBlank160, u""),
    /* 161 */ TERVO_TEXT(txtStart, u"Начать"),
    /* 162 */ TERVO_TEXT(txtBlank162, u""),
    /* 163 */ TERVO_TEXT(txtBlank163, u""),
    /* 164 */ TERVO_TEXT(txtBlank164, u""),
    /* 165 */ TERVO_TEXT(txtBlank165, u""),
    // Left empty in the shipped table: a click on the main window's header then opens nothing.
    /* 166 */ TERVO_TEXT(txtSalesLink, u""),
    /* 167 */ TERVO_TEXT(txtBlank167, u""),
    /* 168 */ TERVO_TEXT(txtBlank168, u""),
    /* 169 */ TERVO_TEXT(txtBlank169, u""),
    /* 170 */ TERVO_TEXT(txtBlank170, u""),
    /* 171 */ TERVO_TEXT(txtBlank171, u""),
    /* 172 */ TERVO_TEXT(txtBlank172, u""),
    /* 173 */ TERVO_TEXT(txtBlank173, u""),
    /* 174 */ TERVO_TEXT(txtBlank174, u""),
    /* 175 */ TERVO_TEXT(txtBlank175, u""),
    /* 176 */ TERVO_TEXT(txtBlank176, u""),
    /* 177 */ TERVO_TEXT(txtBlank177, u""),
    /* 178 */ TERVO_TEXT(txtBlank178, u""),
    /* 179 */ TERVO_TEXT(txtBlank179, u""),
    /* 180 */ TERVO_TEXT(txtBlank180, u""),
    /* 181 */ TERVO_TEXT(txtBlank181, u""),
    /* 182 */ TERVO_TEXT(txtBlank182, u""),
    /* 183 */ TERVO_TEXT(txtBlank183, u""),
    /* 184 */ TERVO_TEXT(txtBlank184, u""),
    /* 185 */ TERVO_TEXT(txtCo2Info, u"CO2 Info"),
    /* 186 */ TERVO_TEXT(txtBlank186, u""),
    /* 187 */ TERVO_TEXT(txtBlank187, u""),
    /* 188 */ TERVO_TEXT(txtMsgFieldEmpty, u"This field may not be empty! Setting default value."),
    /* 189 */ TERVO_TEXT(txtMsgFlowTempRange,
                         u"Flow temperature exceeds reasonable values! Setting default value."),
    /* 190 */ TERVO_TEXT(txtMsgPipeLengthRange,
                         u"Pipe length too low for calculation! Setting default value."),
    /* 191 */ TERVO_TEXT(txtMsgHeatingDaysRange,
                         u"Number of heating days exceeds reasonable values! Setting default value."),
    /* 192 */ TERVO_TEXT(txtMsgOperatingHoursRange,
                         u"Daily operating hours exceed reasonable values! Setting default value."),
    // The misspelling is the shipped text.
    /* 193 */ TERVO_TEXT(txtMsgEfficiencyRange,
                         u"Efiiciency value exceeds reasonable values! Setting default value."),
    /* 194 */ TERVO_TEXT(txtInfoCo2,
                         u"The energy and CO2 savings are estimated on the basis of common heating "
                         u"installations. The heat saved by the insulation is turned into yearly heating "
                         u"energy, heating oil, costs and CO2 emissions, using the heating days per year, "
                         u"the daily operating hours, the oil price and the efficiency of the heating. "
                         u"This only applies when the medium is warmer than the surrounding air. For media "
                         u"colder than the air, such as chilled water or refrigerants, such a calculation "
                         u"makes no sense and is therefore not offered."),
    /* 195 */ TERVO_TEXT(txtBlank195, u""),
    /* 196 */ TERVO_TEXT(txtBlank196, u""),
    /* 197 */ TERVO_TEXT(txtCo2ReductionUnit, u" кг"),
    /* 198 */ TERVO_TEXT(txtRecommendSlabs,
                         u"Для трубопроводов диаметром 115 мм и более в качестве альтернативы рекомендуется "
                         u"изоляция рулонным материалом или плитами. На больших диаметрах их монтаж обычно "
                         u"проще и экономичнее, чем монтаж трубок. При выборе рулонов или плит выполните "
                         u"расчет заново с выбранным материалом, так как его теплопроводность может "
                         u"отличаться."),
    /* 199 */ TERVO_TEXT(txtNoCo2Value, u"-"),
    /* 200 */ TERVO_TEXT(txtAboutNote,
                         u"Результаты расчета носят справочный характер и не заменяют проектирования."),
    /* 201 */ TERVO_TEXT(txtMsgLengthLimitFmt, u"Текст длиннее %d символов может не поместиться в отчете."),
    /* 202 */ TERVO_TEXT(txtInfoPolyethylene,
                         u"Обратите внимание: для трубок из полиэтилена в холодильных установках и системах "
                         u"кондиционирования, кроме диапазона рабочих температур, важны и другие факторы. "
                         u"К ним относятся, например, сопротивление диффузии водяного пара, герметичность "
                         u"швов и стыков и условия эксплуатации. Недостаточная защита от пара со временем "
                         u"приводит к накоплению влаги в изоляции и к росту теплопотерь. Подробную "
                         u"информацию можно получить в техническом отделе производителя."),
    /* 203 */ TERVO_TEXT(txtProductSizeSuffix, u" (трубки)"),
    /* 204 */ TERVO_TEXT(txtBlank204, u""),
    /* 205 */ TERVO_TEXT(txtBlank205, u""),
    /* 206 */ TERVO_TEXT(txtBlank206, u""),
    /* 207 */ TERVO_TEXT(txtBlank207, u""),
    /* 208 */ TERVO_TEXT(txtBlank208, u""),
    /* 209 */ TERVO_TEXT(txtBlank209, u""),
    /* 210 */ TERVO_TEXT(txtBlank210, u""),
    /* 211 */ TERVO_TEXT(txtBlank211, u""),
    /* 212 */ TERVO_TEXT(txtMsgEnterSensibleValuesFmt, u"Пожалуйста, введите значения, имеющие смысл (%s)!"),
    // The advanced calculations.
    /* 213 */ TERVO_TEXT(txtAdvancedCalculations, u"Расширенные расчёты"),
    /* 214 */ TERVO_TEXT(txtTitlePersonnelPipe, u"Защита от ожогов: толщина изоляции трубопровода"),
    /* 215 */ TERVO_TEXT(txtTitlePersonnelSheet, u"Защита от ожогов: толщина изоляции плоской поверхности"),
    /* 216 */ TERVO_TEXT(txtTitleEconomicPipe, u"Экономичная толщина изоляции трубопровода"),
    /* 217 */ TERVO_TEXT(txtTitleEconomicSheet, u"Экономичная толщина изоляции плоской поверхности"),
    /* 218 */ TERVO_TEXT(txtTitleMultiLayerPipe, u"Многослойная изоляция трубопровода"),
    /* 219 */ TERVO_TEXT(txtTitleMultiLayerSheet, u"Многослойная изоляция плоской поверхности"),
    /* 220 */ TERVO_TEXT(txtButtonPersonnelPipe, u"Защита от ожогов: трубопровод"),
    /* 221 */ TERVO_TEXT(txtButtonPersonnelSheet, u"Защита от ожогов: поверхность"),
    /* 222 */ TERVO_TEXT(txtButtonEconomicPipe, u"Экономичная толщина: трубопровод"),
    /* 223 */ TERVO_TEXT(txtButtonEconomicSheet, u"Экономичная толщина: поверхность"),
    /* 224 */ TERVO_TEXT(txtButtonMultiLayerPipe, u"Многослойная изоляция: трубопровод"),
    /* 225 */ TERVO_TEXT(txtButtonMultiLayerSheet, u"Многослойная изоляция: поверхность"),
    /* 226 */ TERVO_TEXT(txtInfoPersonnel, u"Наименьшая толщина изоляции, при которой наружная поверхность горячего трубопровода или оборудования не нагревается выше допустимой температуры. Коэффициент теплоотдачи h можно ввести или рассчитать кнопкой h: тогда он определяется при температуре самой поверхности. Типовые пределы: 60 °C для производственных помещений (касание до 5 с), 52 °C для общественных мест, 45 °C для металлической обшивки."),
    /* 227 */ TERVO_TEXT(txtInfoEconomic, u"Толщина изоляции с наименьшими годовыми затратами: стоимость теряемого тепла за время работы плюс аннуитет затрат на изоляцию и её обслуживание. Оптимум ищется в диапазоне толщин или среди перечисленных толщин (например 30; 40; 50). Рекомендуемая толщина учитывает также защиту от ожогов и от конденсации, если заданы допустимая температура поверхности и влажность воздуха (пустое поле - условие не учитывается)."),
    /* 228 */ TERVO_TEXT(txtInfoMultiLayer, u"Теплопотери и распределение температур в изоляции из двух или трёх слоёв разных материалов. Теплопроводность каждого слоя берётся при средней температуре его поверхностей; каждый слой проверяется по допустимым температурам своего материала. Третий слой толщиной 0 не учитывается."),
    /* 229 */ TERVO_TEXT(txtSurfaceTempLimit, u"Допустимая температура поверхности"),
    /* 230 */ TERVO_TEXT(txtMaxThickness, u"Наибольшая толщина изоляции"),
    /* 231 */ TERVO_TEXT(txtPresetIndustrial, u"60 °C: производство, касание 5 с"),
    /* 232 */ TERVO_TEXT(txtPresetPublic, u"52 °C: общественные места"),
    /* 233 */ TERVO_TEXT(txtPresetJacket, u"45 °C: металлическая обшивка"),
    /* 234 */ TERVO_TEXT(txtLayerMaterial1, u"Материал слоя 1 (внутреннего)"),
    /* 235 */ TERVO_TEXT(txtLayerThickness1, u"Толщина слоя 1"),
    /* 236 */ TERVO_TEXT(txtLayerMaterial2, u"Материал слоя 2"),
    /* 237 */ TERVO_TEXT(txtLayerThickness2, u"Толщина слоя 2"),
    /* 238 */ TERVO_TEXT(txtLayerMaterial3, u"Материал слоя 3"),
    /* 239 */ TERVO_TEXT(txtLayerThickness3, u"Толщина слоя 3 (0 - нет слоя)"),
    /* 240 */ TERVO_TEXT(txtHeatingEfficiency, u"КПД теплоснабжения"),
    /* 241 */ TERVO_TEXT(txtOperatingHoursYear, u"Время работы в год"),
    /* 242 */ TERVO_TEXT(txtEnergyPrice, u"Цена тепловой энергии за 1 кВт·ч"),
    /* 243 */ TERVO_TEXT(txtInterestRate, u"Процентная ставка"),
    /* 244 */ TERVO_TEXT(txtServiceLife, u"Срок службы изоляции"),
    /* 245 */ TERVO_TEXT(txtPriceEscalation, u"Рост цены энергии"),
    /* 246 */ TERVO_TEXT(txtMaintenance, u"Обслуживание (доля вложений в год)"),
    /* 247 */ TERVO_TEXT(txtCostFixed, u"Постоянные затраты на монтаж"),
    /* 248 */ TERVO_TEXT(txtCostPerVolume, u"Стоимость изоляции за 1 м3"),
    /* 249 */ TERVO_TEXT(txtCostJacket, u"Стоимость покрытия за 1 м2"),
    /* 250 */ TERVO_TEXT(txtThicknessFrom, u"Диапазон толщин: от"),
    /* 251 */ TERVO_TEXT(txtThicknessTo, u"Диапазон толщин: до"),
    /* 252 */ TERVO_TEXT(txtThicknesses, u"Или выбор из толщин"),
    /* 253 */ TERVO_TEXT(txtEconomicThickness, u"Экономичная толщина изоляции"),
    /* 254 */ TERVO_TEXT(txtAnnualCost, u"Годовые затраты при ней"),
    /* 255 */ TERVO_TEXT(txtPayback, u"Срок окупаемости"),
    /* 256 */ TERVO_TEXT(txtPaybackDiscounted, u"Срок окупаемости с дисконтированием"),
    /* 257 */ TERVO_TEXT(txtRecommendedThickness, u"Рекомендуемая толщина"),
    /* 258 */ TERVO_TEXT(txtGoverning, u"Определяющее условие"),
    /* 259 */ TERVO_TEXT(txtGovEconomic, u"экономичность"),
    /* 260 */ TERVO_TEXT(txtGovPersonnel, u"защита от ожогов"),
    /* 261 */ TERVO_TEXT(txtGovCondensation, u"защита от конденсации"),
    /* 262 */ TERVO_TEXT(txtInterfaceTemp1, u"Температура между слоями 1 и 2"),
    /* 263 */ TERVO_TEXT(txtInterfaceTemp2, u"Температура между слоями 2 и 3"),
    /* 264 */ TERVO_TEXT(txtLayerCheck, u"Проверка слоёв (запас до предела)"),
    /* 265 */ TERVO_TEXT(txtLayerMarginFmt, u"слой %1: %2 K"),
    /* 266 */ TERVO_TEXT(txtErrLayerTooHot, u"Слой %1 (%2): температура %3 °C выше допустимой для материала %4 °C!"),
    /* 267 */ TERVO_TEXT(txtErrLayerTooCold, u"Слой %1 (%2): температура %3 °C ниже допустимой для материала %4 °C!"),
    /* 268 */ TERVO_TEXT(txtLayerThicknessHintFmt, u"Чтобы слой %1 остался в своих пределах, слой %2 должен быть не тоньше %3 мм."),
    /* 269 */ TERVO_TEXT(txtNoInsulationNeeded, u"изоляция не требуется"),
    /* 270 */ TERVO_TEXT(txtNeverPaysBack, u"никогда"),
    /* 271 */ TERVO_TEXT(txtMsgLimitAtOrBelowAmbient, u"Допустимая температура поверхности должна быть выше температуры окружающей среды!"),
    /* 272 */ TERVO_TEXT(txtMsgLimitNotReachableFmt, u"Даже при толщине %1 мм температура поверхности составит %2 °C, что выше допустимой!"),
    /* 273 */ TERVO_TEXT(txtMsgExtendRange, u"Оптимум лежит на границе диапазона толщин: расширьте диапазон."),
    /* 274 */ TERVO_TEXT(txtMsgThicknessList, u"Список толщин: введите толщины в мм через точку с запятой, например 30; 40; 50."),
    /* 275 */ TERVO_TEXT(txtMsgNoSaving, u"Изоляция не уменьшает теплопотери: окупаемость не рассчитывается."),
    /* 276 */ TERVO_TEXT(txtUnitWattPerMetre, u"Вт/м"),
    /* 277 */ TERVO_TEXT(txtUnitWattPerSquareMetre, u"Вт/м2"),
    /* 278 */ TERVO_TEXT(txtUnitHoursPerYear, u"ч/год"),
    /* 279 */ TERVO_TEXT(txtUnitPercentPerYear, u"%/год"),
    /* 280 */ TERVO_TEXT(txtUnitYears, u"лет"),
    /* 281 */ TERVO_TEXT(txtUnitCurrencyPerMetre, u"руб./м"),
    /* 282 */ TERVO_TEXT(txtUnitCurrencyPerSquareMetre, u"руб./м2"),
    /* 283 */ TERVO_TEXT(txtUnitCurrencyPerCubicMetre, u"руб./м3"),
    /* 284 */ TERVO_TEXT(txtUnitCurrencyPerMetreYear, u"руб./(м·год)"),
    /* 285 */ TERVO_TEXT(txtUnitCurrencyPerSquareMetreYear, u"руб./(м2·год)"),
    /* 286 */ TERVO_TEXT(txtUnitKelvin, u"K"),
    /* 287 */ TERVO_TEXT(txtPlotThickness, u"Толщина изоляции, мм"),
    /* 288 */ TERVO_TEXT(txtPlotSurfaceTemp, u"Температура поверхности, °C"),
    /* 289 */ TERVO_TEXT(txtPlotYearlyCost, u"Годовые затраты, руб."),
    /* 290 */ TERVO_TEXT(txtPlotHeatCost, u"теплопотери"),
    /* 291 */ TERVO_TEXT(txtPlotInvestment, u"вложения и обслуживание"),
    /* 292 */ TERVO_TEXT(txtPlotTotal, u"сумма"),
    /* 293 */ TERVO_TEXT(txtPlotDistance, u"Расстояние от стенки, мм"),
    /* 294 */ TERVO_TEXT(txtPlotTemperature, u"Температура, °C"),
    /* 295 */ TERVO_TEXT(txtPlotProfile, u"температура в изоляции"),
    /* 296 */ TERVO_TEXT(txtPlotLimit, u"предел"),
    /* 297 */ TERVO_TEXT(txtPlotOptimum, u"оптимум"),
    /* 298 */ TERVO_TEXT(txtPlotChosen, u"выбрано"),
    /* 299 */ TERVO_TEXT(txtHelpBack, u"Назад"),
    /* 300 */ TERVO_TEXT(txtHelpForward, u"Вперёд"),
    /* 301 */ TERVO_TEXT(txtHelpHome, u"В начало"),
    /* 302 */ TERVO_TEXT(txtHelpOpenInBrowser, u"Открыть в браузере"),
    /* 303 */ TERVO_TEXT(txtMsgNoBrowser, u"Не удалось открыть страницу в браузере."),
    /* 304 */ TERVO_TEXT(txtSavePdf, u"Сохранить PDF"),
    /* 305 */ TERVO_TEXT(txtErrLineNotANumberFmt, u"Ошибка вычисления! Поле «%1»: «%2» — не число."),
    /* 306 */ TERVO_TEXT(txtErrOpenDocumentFmt, u"Не удалось открыть «%1»."),
    /* 307 */ TERVO_TEXT(txtMenuLanguage, u"Language / Язык"),
    /* 308 */ TERVO_TEXT(txtLanguageRussian, u"Русский"),
    /* 309 */ TERVO_TEXT(txtLanguageEnglish, u"English"),
    /* 310 */ TERVO_TEXT(txtMenuUnits, u"Единицы"),
    /* 311 */ TERVO_TEXT(txtUnitsMetric, u"Метрические (°C, мм, Вт)"),
    /* 312 */ TERVO_TEXT(txtUnitsUs, u"Американские (°F, дюймы, Btu)"),
    /* 313 */ TERVO_TEXT(txtPricePerKwh, u"Цена энергии за кВт·ч"),
    /* 314 */ TERVO_TEXT(txtPricePerMmbtu, u"Цена энергии за MMBtu"),
    /* 315 */ TERVO_TEXT(txtCostPerMmbtu, u"Стоимость энергии за 1 MMBtu"),
    /* 316 */ TERVO_TEXT(txtBlank316, u""),
    // The about window's address block.
    /* 317 */ TERVO_TEXT(txtAboutCopyright, u"© ООО «Терво»"),
    /* 318 */ TERVO_TEXT(txtAboutCompany, u"ООО «Терво» — теплоизоляционные материалы"),
    /* 319 */ TERVO_TEXT(txtAboutAddress, u"123456, г. Москва, ул. Примерная, д. 1"),
    /* 320 */ TERVO_TEXT(txtAboutPhone, u"Тел.: +7 (495) 555-01-23, факс: +7 (495) 555-01-24"),
    // The CO2 dialog's oil price in US units.
    /* 321 */ TERVO_TEXT(txtCo2OilPricePerGallon, u"Цена жидкого топлива за галлон"),
    /* 322 */ TERVO_TEXT(txtMsgThicknessListInches, u"Список толщин: введите толщины в дюймах через точку с запятой, например 1; 1,5; 2."),
    // The economic thickness's costs in US units.
    /* 323 */ TERVO_TEXT(txtCostPerCubicFoot, u"Стоимость изоляции за 1 ft³"),
    /* 324 */ TERVO_TEXT(txtCostJacketPerSquareFoot, u"Стоимость покрытия за 1 ft²"),
    // The CO2 dialog's oil and CO2 per metre of pipe or square metre of surface.
    /* 325 */ TERVO_TEXT(txtUnitLitrePerMetre, u"л/м"),
    /* 326 */ TERVO_TEXT(txtUnitLitrePerSquareMetre, u"л/м2"),
    /* 327 */ TERVO_TEXT(txtUnitKilogramPerMetre, u"кг/м"),
    /* 328 */ TERVO_TEXT(txtUnitKilogramPerSquareMetre, u"кг/м2"),
}};
// clang-format on

static_assert(inIndexOrder(kShipped), "text table lines must be complete and in index order");

// Picks the shipped table for a language: englishTexts() for English and kShipped for every other
// value, so any language other than English reads the Russian texts.
const ShippedTable& shippedTable(Language language)
{
    // Both tables have the type ShippedTable, a std::array of TextCount entries, so an index that
    // is valid for one is valid for the other.
    return language == Language::English ? englishTexts() : kShipped;
}

// Wraps one shipped literal in a QString without checking index. Every caller passes either an
// index already checked by isValid() or one from a loop over 0 to TextCount - 1, which keeps the
// unchecked array access in range.
QString textOf(const ShippedTable& table, int index)
{
    // The literals live for the whole run, so the strings can point at them instead of copying.
    const std::u16string_view text = table[index].text;
    // The u"" literals are 16-bit UTF-16 code units, the same unit a QChar holds, which is what
    // lets the cast reinterpret them. The size is counted in those units, not in bytes.
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

using TextArray = std::array<QString, TextCount>;

// The texts in use together with the language they were filled from. resetTexts() refills from
// language, so language must only change together with texts, as it does in fill().
struct CurrentTable
{
    // Holds Russian until the first fill. current() fills the table before handing it out, so no
    // reader ever sees the default-constructed empty texts.
    Language language = Language::Russian;
    // One QString per TextId, indexed by the id's value. Entries start as raw-data wrappers of the
    // shipped literals, and a slot holds its own string once setText() stores one there.
    TextArray texts;

    // Replaces every entry with the shipped text of chosen, so any text set earlier by setText()
    // is lost. Calling it twice with the same language gives the same table both times.
    void fill(Language chosen)
    {
        // Set first, so that once fill() returns, language and texts describe the same shipped
        // table.
        language = chosen;
        // Bound by reference, so the loop reads the shipped entries in place without copying the
        // table.
        const ShippedTable& table = shippedTable(chosen);
        // Walks all TextCount indices: 0 to 328 for the 329 entries that kShipped lists. Every
        // slot is overwritten, so none keeps a text from the previous language.
        for (int i = 0; i < TextCount; ++i)
            texts[i] = textOf(table, i);
    }
};

// Filled on first use; the initialisation of a function-local static is thread-safe. Only
// setLanguage() and setText() write to it afterwards, before any calculation thread starts.
CurrentTable& current()
{
    // Built by an immediately invoked lambda, so the one-time initialisation of the static runs
    // fill(), and even the first caller of tx() gets the Russian texts.
    static CurrentTable table = [] {
        // A local is filled and then returned, so the static is only bound once the table is
        // complete.
        CurrentTable filled;
        // Russian is the start language whatever a caller asks for first. Switching to English is
        // a later setLanguage() call, which refills the whole table.
        filled.fill(Language::Russian);
        return filled;
    }();
    // Returns a reference to the single instance; every function below reads or writes the same
    // table through it.
    return table;
}

// The range that every public function checks before indexing: [0, TextCount). The array type is
// sized TextCount, and inIndexOrder() requires each of its entries to carry its own id and a name.
// With the 329 entries of kShipped, 328 (txtUnitKilogramPerSquareMetre) is the last valid id. An
// id of 329 or -1 fails the check and makes the caller return its empty result.
bool isValid(TextId id)
{
    // TextId is compared as a number, so an id made from an arbitrary integer is checked the same
    // way as a named one.
    return id >= 0 && id < TextCount;
}

} // namespace

// Returns a reference into the current table, not a copy. The reference stays valid for the whole
// run, but its text changes when setLanguage(), setText() or resetTexts() later rewrites that
// slot. A caller that needs the text as it is at that moment should copy it.
const QString& tx(TextId id)
{
    // A static empty string, so an invalid id can still be answered with a reference that outlives
    // the call.
    static const QString empty;
    // For example, tx(txtSeeHelp) reads slot 59 and gives its Russian text until
    // setLanguage(Language::English) refills the table. An id of 329 gives the empty string.
    return isValid(id) ? current().texts[id] : empty;
}

// Reads the shipped table of language directly, so the result does not depend on the current
// language or on any setText() override. It gives the unedited text of either language whatever
// the current table holds.
QString shippedText(Language language, TextId id)
{
    // Returns a new QString by value. Outside the id range it is a default-constructed QString,
    // which isEmpty() reports as empty.
    return isValid(id) ? textOf(shippedTable(language), id) : QString();
}

// The names are read from kShipped, where TERVO_TEXT stored each identifier as written. So
// textName(txtSeeHelp) is "txtSeeHelp" whatever the current language.
const char* textName(TextId id)
{
    // An out-of-range id gives an empty C string rather than a null pointer, so callers can print
    // or compare the result without a null check.
    return isValid(id) ? kShipped[id].name : "";
}

// The inverse of textName(): a linear search through all 329 entries of kShipped that compares the
// whole name, case-sensitively, against each entry's stored identifier.
std::optional<TextId> textIdByName(QStringView name)
{
    // Entries are visited in index order and the first equal name wins. Each name is the
    // identifier written in its entry, so "txtSeeHelp" gives 59.
    for (const ShippedText& entry : kShipped) {
        // QLatin1String views the stored char array without converting it; the identifiers are
        // plain ASCII, which Latin-1 reads unchanged. Nothing is case-folded or trimmed, so
        // "txtseehelp" and " txtSeeHelp" match no entry.
        if (name == QLatin1String(entry.name))
            return entry.id;
    }
    // A name that matches no entry gives no id rather than some default entry.
    return std::nullopt;
}

// Overrides one entry of the current table only. The shipped tables stay unchanged, so
// shippedText() still gives the original text, and resetTexts() or setLanguage() bring it back.
void setText(TextId id, const QString& text)
{
    // An out-of-range id is ignored without any report, so a wrong id leaves every text as it was.
    if (isValid(id))
        current().texts[id] = text;
}

// Drops every setText() override by refilling from the shipped table of the language in use, and
// keeps that language.
void resetTexts()
{
    // The language argument is read before fill() runs, so it is the language of the table as it
    // stood. Both calls to current() reach the same instance.
    current().fill(current().language);
}

// The language the current table was last filled from. It is Russian until setLanguage() is
// called, because the initial fill happens inside current().
Language language()
{
    // Reading the language also triggers the initial Russian fill if nothing has touched the table
    // yet.
    return current().language;
}

// Switches every text at once and also discards setText() overrides, so overridden texts must be
// set again after each switch if they are to stay. Setting the language already in use refills the
// table in the same way.
void setLanguage(Language language)
{
    // fill() records the language itself, so language() reports the new value as soon as this call
    // returns.
    current().fill(language);
}

// Only English maps to "en"; Russian and any other value map to "ru". This matches shippedTable(),
// which also serves the Russian texts for every language other than English.
QString languageCode(Language language)
{
    // The two codes written here are exactly the two that languageOfCode() accepts back, so a code
    // written by one converts back to the same language through the other.
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

// The inverse of languageCode(): whitespace around the code is trimmed and case is ignored, so "
// EN " gives English and "Ru" gives Russian. Anything else, such as "en-US" or "de", gives nothing
// and leaves the choice to the caller.
std::optional<Language> languageOfCode(QStringView code)
{
    // Trimming gives a view into code, so no copy is made; the view is only used within this call,
    // while code is still alive.
    const QStringView trimmed = code.trimmed();
    // compare() gives 0 only when both texts have the same length and equal characters under case
    // folding, so a prefix such as "r" does not match.
    if (trimmed.compare(u"ru", Qt::CaseInsensitive) == 0)
        return Language::Russian;
    // Checked after Russian. The two codes cannot both match, so the order changes nothing but the
    // number of comparisons.
    if (trimmed.compare(u"en", Qt::CaseInsensitive) == 0)
        return Language::English;
    // A blank code also ends here, since trimming leaves an empty view that equals neither code.
    return std::nullopt;
}

} // namespace tervo
