/*
 * Holds the program's English interface texts as one constant table, built at compile time, and
 * hands it out through englishTexts(). Each entry pairs a text identifier with its English words,
 * and the entries run in the index order noted beside them. The static_assert stops the build
 * unless inIndexOrder accepts the table, so an entry that is skipped, duplicated or moved breaks
 * compilation instead of shifting every later text by one. Identifiers named txtBlank… hold empty
 * strings only to keep their indices taken. Placeholders come in two styles: printf-style %d and
 * %s in some entries, and numbered %1, %2 in others.
 */
#include "config/ShippedText.h"

namespace tervo {
namespace {

// The English texts, entry for entry beside the Russian table in TextTable.cpp: the same identifiers
// in the same order. An entry whose words are fixed outside the program (a standard's title, a code
// the user types), that the Russian table already ships in English, or that has no words (°C, %) is
// the same in both. The language menu names each language in its own words, whichever is current.
// clang-format off
constexpr ShippedTable kEnglish{{
    /*   0 */ TERVO_TEXT(txtTitleHeatLossPipe, u"Pipe heat loss"),
    /*   1 */ TERVO_TEXT(txtTitleTempDropPipe, u"Medium temperature change in a pipe"),
    /*   2 */ TERVO_TEXT(txtTitleSurfaceTempPipe, u"Pipe surface temperature"),
    /*   3 */ TERVO_TEXT(txtTitleFreezePipe, u"Pipe freezing time"),
    /*   4 */ TERVO_TEXT(txtTitleCondensationPipe, u"Pipe condensation prevention"),
    /*   5 */ TERVO_TEXT(txtTitleHeatLossSheet, u"Flat surface heat loss"),
    /*   6 */ TERVO_TEXT(txtTitleSurfaceTempSheet, u"Flat surface temperature"),
    /*   7 */ TERVO_TEXT(txtTitleCondensationSheet, u"Flat surface condensation prevention"),
    /*   8 */ TERVO_TEXT(txtTitleSurfaceCoefficient, u"Surface heat transfer coefficient h"),
    /*   9 */ TERVO_TEXT(txtParameters, u"Input data"),
    /*  10 */ TERVO_TEXT(txtResults, u"Results"),
    /*  11 */ TERVO_TEXT(txtAmbientTemp, u"Ambient temperature "),
    /*  12 */ TERVO_TEXT(txtMediumTemp, u"Medium temperature"),
    /*  13 */ TERVO_TEXT(txtPipeDiameter, u"Pipe outside diameter"),
    /*  14 */ TERVO_TEXT(txtInsulationThickness, u"Insulation thickness"),
    /*  15 */ TERVO_TEXT(txtPipeLength, u"Pipe length"),
    /*  16 */ TERVO_TEXT(txtSurfaceCoefficient, u"Surface heat transfer coefficient h"),
    /*  17 */ TERVO_TEXT(txtCostPerKw, u"Energy cost per kWh"),
    /*  18 */ TERVO_TEXT(txtMeanConductivity, u"Mean thermal conductivity λ"),
    /*  19 */ TERVO_TEXT(txtHeatLossQ, u"Heat loss Q"),
    /*  20 */ TERVO_TEXT(txtMediumDensity, u"Medium density"),
    /*  21 */ TERVO_TEXT(txtHeatCapacity, u"Specific heat capacity"),
    /*  22 */ TERVO_TEXT(txtFlow, u"Medium flow rate"),
    /*  23 */ TERVO_TEXT(txtEmissivity, u"Surface emissivity ε"),
    /*  24 */ TERVO_TEXT(txtTempChange, u"Medium temperature change"),
    /*  25 */ TERVO_TEXT(txtSurfaceTemp, u"Surface temperature"),
    /*  26 */ TERVO_TEXT(txtFreezingTemp, u"Medium freezing temperature"),
    /*  27 */ TERVO_TEXT(txtLatentHeat, u"Latent heat of freezing"),
    /*  28 */ TERVO_TEXT(txtMaxIce, u"Maximum allowable ice fraction"),
    /*  29 */ TERVO_TEXT(txtCriticalFreezeTime, u"Critical freezing time"),
    /*  30 */ TERVO_TEXT(txtRelHumidity, u"Relative air humidity"),
    /*  31 */ TERVO_TEXT(txtDewPoint, u"Dew point temperature"),
    /*  32 */ TERVO_TEXT(txtMinThickness, u"Minimum insulation thickness"),
    /*  33 */ TERVO_TEXT(txtProductSize, u"Product size"),
    /*  34 */ TERVO_TEXT(txtSurfaceArea, u"Surface area"),
    /*  35 */ TERVO_TEXT(txtTransmittanceK, u"Thermal transmittance k"),
    /*  36 */ TERVO_TEXT(txtConductivityLambda, u"Thermal conductivity λ"),
    /*  37 */ TERVO_TEXT(txtHeatLossReduction, u"Heat loss reduction"),
    /*  38 */ TERVO_TEXT(txtCloseLower, u"close"),
    /*  39 */ TERVO_TEXT(txtHelp, u"Help"),
    /*  40 */ TERVO_TEXT(txtCalculate, u"Calculate"),
    /*  41 */ TERVO_TEXT(txtPrint, u"Print"),
    /*  42 */ TERVO_TEXT(txtCalculateH, u"Calculate h"),
    /*  43 */ TERVO_TEXT(txtInfoHeatLossPipe,
                         u"Even an insulated pipe gives off heat to its surroundings, but far less than a "
                         u"bare one. Enter the operating temperatures, the pipe dimensions and the "
                         u"insulation thickness and material to calculate the heat flow Q, the thermal "
                         u"transmittance k and the reduction in heat loss compared with a bare pipe. The "
                         u"energy cost gives the cost of the heat loss per hour and so the saving the "
                         u"insulation brings. The surface heat transfer coefficient h, allowing for the "
                         u"location and the cladding, can be calculated with the button next to the h field."),
    /*  44 */ TERVO_TEXT(txtInfoTempDropPipe,
                         u"Because of the heat loss the medium cools down along the pipe; a medium colder "
                         u"than the ambient air warms up instead. The size of this temperature change "
                         u"matters when judging the insulation, especially for long pipes and low flow "
                         u"rates. Enter the medium properties, the flow rate, the pipe dimensions and the "
                         u"insulation data to calculate the change in medium temperature and the heat flow. "
                         u"The surface heat transfer coefficient h can be calculated with the button next to "
                         u"the h field."),
    /*  45 */ TERVO_TEXT(txtInfoSurfaceTempPipe,
                         u"The surface temperature of the insulation matters for protecting personnel "
                         u"against burns on hot pipes, and on cold pipes it shows whether condensate will "
                         u"form on the surface. The program calculates the temperature of the outer "
                         u"insulation surface from the given temperatures, the pipe diameter, the insulation "
                         u"thickness and material and the surface heat transfer coefficient h. The "
                         u"coefficient h, allowing for the location and the cladding, can be calculated with "
                         u"the button next to the h field."),
    /*  46 */ TERVO_TEXT(txtInfoFreezePipe,
                         u"When the flow in a pipe stops, the temperature of the medium gradually approaches "
                         u"the ambient air temperature, and in frost the medium may freeze. The program "
                         u"calculates the time after which the critical, that is the maximum allowable, "
                         u"amount of ice has formed in the pipe. With a maximum ice fraction of 0 % the time "
                         u"until the freezing temperature is reached is calculated. The default medium "
                         u"properties are those of water. For the standard insulation thicknesses a table of "
                         u"freezing times is shown as well."),
    /*  47 */ TERVO_TEXT(txtInfoCondensationPipe,
                         u"Cold pipes are insulated above all to keep condensate from forming on the "
                         u"insulation surface: its temperature must stay above the dew point of the ambient "
                         u"air. The program calculates the dew point, the minimum insulation thickness that "
                         u"prevents condensation and a suitable product size. With a metal cladding it is "
                         u"advisable to calculate the surface heat transfer coefficient h with the button "
                         u"next to the h field, since shiny surfaces radiate little heat. If the "
                         u"manufacturer's standard tube thicknesses are not enough, a second layer of tubes "
                         u"or of sheet material is needed."),
    /*  48 */ TERVO_TEXT(txtInfoHeatLossSheet,
                         u"Insulated surfaces, such as the walls of tanks, ducts and equipment, also give "
                         u"off heat to their surroundings. Enter the temperatures, the insulation thickness "
                         u"and material, the surface area and the energy cost to calculate the heat flow "
                         u"through the insulation, the thermal transmittance k and the cost of the heat loss "
                         u"per hour. The comparison with a bare surface shows how much the insulation "
                         u"reduces the heat loss. If needed, the surface heat transfer coefficient h can be "
                         u"calculated with the button next to the h field."),
    /*  49 */ TERVO_TEXT(txtInfoSurfaceTempSheet,
                         u"The surface temperature of the insulation matters especially where condensate may "
                         u"form on cold parts of a plant; on hot surfaces it determines the risk of burns. "
                         u"The program calculates the temperature of the outer insulation surface from the "
                         u"given temperatures, the insulation thickness and material and the surface heat "
                         u"transfer coefficient h. The coefficient h, allowing for the location and the "
                         u"cladding, can be calculated with the button next to the h field."),
    /*  50 */ TERVO_TEXT(txtInfoCondensationSheet,
                         u"Cold surfaces are insulated above all to keep condensate from forming on the "
                         u"insulation surface. The program calculates the dew point of the ambient air, the "
                         u"minimum insulation thickness at which the surface temperature stays above the dew "
                         u"point, and a suitable product size. With a metal cladding it is advisable to "
                         u"calculate the surface heat transfer coefficient h with the button next to the h "
                         u"field. If the manufacturer's standard sheet thicknesses are not enough, a second "
                         u"layer of sheet material is needed."),
    /*  51 */ TERVO_TEXT(txtInfoSurfaceCoefficient,
                         u"The surface heat transfer coefficient h is the sum of a radiative and a "
                         u"convective part. The radiative part depends on the temperature difference between "
                         u"the surface and the surroundings and on the surface emissivity ε. Typical values "
                         u"of ε: 0.13 for aluminium, 0.44 for galvanised steel and 0.93 for non-metallic "
                         u"surfaces such as the insulation itself. The convective part depends on the air "
                         u"movement (indoors, or wind outdoors) and on the orientation of the surface. For "
                         u"other cases see ISO 12241:1998."),
    /*  52 */ TERVO_TEXT(txtInfoConductivity,
                         u"Enter the required thermal conductivity of the insulation material. The value "
                         u"must apply to the mean temperature of the insulation layer, that is roughly the "
                         u"average of the medium temperature and the temperature of the outer insulation "
                         u"surface. It is used in the calculations as long as this entry is selected in the "
                         u"material list. Values up to 0.065 W/mK are accepted."),
    /*  53 */ TERVO_TEXT(txtProductName, u"Tervo"),
    /*  54 */ TERVO_TEXT(txtProductTitle, u"Thermal insulation of pipes and surfaces"),
    /*  55 */ TERVO_TEXT(txtBasedOnStandard, u"Calculation based on 'ISO 12241:1998'"),
    /*  56 */ TERVO_TEXT(txtProject, u"Project"),
    /*  57 */ TERVO_TEXT(txtCompany, u"Company"),
    /*  58 */ TERVO_TEXT(txtMsgEnterSensibleValues, u"Please enter sensible values!"),
    /*  59 */ TERVO_TEXT(txtSeeHelp, u"see help"),
    /*  60 */ TERVO_TEXT(txtNever, u"never"),
    /*  61 */ TERVO_TEXT(txtMsgSelectMaterial, u"Please choose the insulation material before calculating."),
    /*  62 */ TERVO_TEXT(txtAdditionalParameters, u"Additional parameters"),
    /*  63 */ TERVO_TEXT(txtCheck, u"Controls"),
    /*  64 */ TERVO_TEXT(txtOk, u"OK"),
    /*  65 */ TERVO_TEXT(txtClose, u"Close"),
    /*  66 */ TERVO_TEXT(txtConfirm, u"Confirm"),
    /*  67 */ TERVO_TEXT(txtContinue, u"Continue"),
    /*  68 */ TERVO_TEXT(txtPrintResult, u"Print the result"),
    /*  69 */ TERVO_TEXT(txtCopyResults, u"Copy the results to the clipboard"),
    /*  70 */ TERVO_TEXT(txtChooseNextStep, u"Choose the next step:"),
    /*  71 */ TERVO_TEXT(txtConductivity, u"User-defined conductivity"),
    /*  72 */ TERVO_TEXT(txtNone, u"None"),
    /*  73 */ TERVO_TEXT(txtInsulationMaterial, u"Insulation material"),
    /*  74 */ TERVO_TEXT(txtRemarks, u"Remarks"),
    /*  75 */ TERVO_TEXT(txtSalesContact, u"Sales contact"),
    /*  76 */ TERVO_TEXT(txtAltFreezeTime, u"Freezing time by thickness"),
    /*  77 */ TERVO_TEXT(txtSheetWidth, u"Surface width (m)"),
    /*  78 */ TERVO_TEXT(txtCostPerHour, u"Cost of heat loss per hour"),
    /*  79 */ TERVO_TEXT(txtFrozenMedium, u"medium frozen"),
    /*  80 */ TERVO_TEXT(txtSelect, u"Select..."),
    /*  81 */ TERVO_TEXT(txtCalculationType, u"Location"),
    /*  82 */ TERVO_TEXT(txtInside, u"Indoors"),
    /*  83 */ TERVO_TEXT(txtOutside, u"Outdoors"),
    /*  84 */ TERVO_TEXT(txtVertical, u"Vertical"),
    /*  85 */ TERVO_TEXT(txtHorizontal, u"Horizontal"),
    /*  86 */ TERVO_TEXT(txtWindSpeed, u"Wind speed (m/s)"),
    /*  87 */ TERVO_TEXT(txtCladdingType, u"Cladding type"),
    /*  88 */ TERVO_TEXT(txtMsgSelectFlowUnit, u"Please choose the flow rate unit before calculating"),
    /*  89 */ TERVO_TEXT(txtErrPrint, u"Printing failed! Error:"),
    /*  90 */ TERVO_TEXT(txtErrShowForm, u"Cannot show the calculation window! Error:"),
    /*  91 */ TERVO_TEXT(txtErrCalculation, u"Calculation failed! Error:"),
    /*  92 */ TERVO_TEXT(txtErrReadTolerance, u"Cannot read the product size table! Error:"),
    /*  93 */ TERVO_TEXT(txtErrFindTolerance, u"Cannot find the product size table! Error:"),
    /*  94 */ TERVO_TEXT(txtErrReadIni, u"Cannot read the INI file! Error:"),
    /*  95 */ TERVO_TEXT(txtErrCladding, u"Cannot get the cladding data! Error:"),
    /*  96 */ TERVO_TEXT(txtErrZeroEpsilon, u"emissivity epsilon is zero!"),
    /*  97 */ TERVO_TEXT(txtErrMedium, u"cannot read the medium data"),
    /*  98 */ TERVO_TEXT(txtErrSheetWidth, u"Invalid sheet width! Please enter it again!"),
    /*  99 */ TERVO_TEXT(txtErrCalculateH,
                         u"Calculation of h failed! Please check the data and calculate again! Error:"),
    /* 100 */ TERVO_TEXT(txtErrTempTooHigh,
                         u"Ambient or medium temperature too high for the selected material! Calculation "
                         u"ignored!"),
    /* 101 */ TERVO_TEXT(txtErrTempTooLow, u"Ambient or medium temperature too low for the selected material!"),
    /* 102 */ TERVO_TEXT(txtProductTitle2, u"Thermal insulation of pipes and surfaces"),
    /* 103 */ TERVO_TEXT(txtUnitHour, u"h"),
    /* 104 */ TERVO_TEXT(txtUnitCurrency, u"RUB"),
    /* 105 */ TERVO_TEXT(txtUnitCelsius, u"°C"),
    /* 106 */ TERVO_TEXT(txtUnitMillimetre, u"mm"),
    /* 107 */ TERVO_TEXT(txtUnitMetre, u"m"),
    /* 108 */ TERVO_TEXT(txtUnitDensity, u"kg/m3"),
    /* 109 */ TERVO_TEXT(txtUnitSpecificHeat, u"J/kgK"),
    /* 110 */ TERVO_TEXT(txtUnitCoefficient, u"W/m2K"),
    /* 111 */ TERVO_TEXT(txtUnitSquareMetre, u"m2"),
    /* 112 */ TERVO_TEXT(txtUnitWatt, u"W"),
    /* 113 */ TERVO_TEXT(txtUnitConductivity, u"W/mK"),
    /* 114 */ TERVO_TEXT(txtUnitTransmittance, u"W/m2K"),
    /* 115 */ TERVO_TEXT(txtUnitLatentHeat, u"kJ/kg"),
    /* 116 */ TERVO_TEXT(txtUnitPercent, u"%"),
    /* 117 */ TERVO_TEXT(txtButtonHeatLoss, u"Heat loss"),
    /* 118 */ TERVO_TEXT(txtButtonCondensation, u"Condensation prevention"),
    /* 119 */ TERVO_TEXT(txtButtonTempDrop, u"Temperature change"),
    /* 120 */ TERVO_TEXT(txtButtonSurfaceTemp, u"Surface temperature"),
    /* 121 */ TERVO_TEXT(txtButtonFreeze, u"Freezing time"),
    /* 122 */ TERVO_TEXT(txtPipes, u"Pipes"),
    /* 123 */ TERVO_TEXT(txtSheets, u"Flat surfaces"),
    /* 124 */ TERVO_TEXT(txtInformation, u"About"),
    /* 125 */ TERVO_TEXT(txtAltProductSize, u"Other insulation thickness"),
    /* 126 */ TERVO_TEXT(txtMsgConfirmClose, u"Are you sure to close the program?"),
    /* 127 */ TERVO_TEXT(txtBlank127, u""),
    /* 128 */ TERVO_TEXT(txtBlank128, u""),
    /* 129 */ TERVO_TEXT(txtBlank129, u""),
    /* 130 */ TERVO_TEXT(txtBlank130, u""),
    /* 131 */ TERVO_TEXT(txtBlank131, u""),
    /* 132 */ TERVO_TEXT(txtBlank132, u""),
    /* 133 */ TERVO_TEXT(txtBlank133, u""),
    /* 134 */ TERVO_TEXT(txtBlank134, u""),
    /* 135 */ TERVO_TEXT(txtCo2LossInsulated, u"Heat loss with insulation"),
    /* 136 */ TERVO_TEXT(txtCo2LossBare, u"Heat loss without insulation"),
    /* 137 */ TERVO_TEXT(txtCo2SavingsPercent, u"Heat saving"),
    // 138 and 151 end with a blank because the report heading glues the unit directly to them.
    /* 138 */ TERVO_TEXT(txtCo2OilSavings, u"Fuel saving per year "),
    /* 139 */ TERVO_TEXT(txtCo2Reduction, u"CO2 reduction per year"),
    /* 140 */ TERVO_TEXT(txtCo2FlowTemp, u"Flow temperature"),
    /* 141 */ TERVO_TEXT(txtBlank141, u""),
    /* 142 */ TERVO_TEXT(txtCo2PipeDiameter, u"Pipe diameter"),
    /* 143 */ TERVO_TEXT(txtCo2Thickness, u"Insulation thickness"),
    /* 144 */ TERVO_TEXT(txtCo2PipeLength, u"Pipe length"),
    /* 145 */ TERVO_TEXT(txtCo2ResultsWith, u"Results with insulation material"),
    /* 146 */ TERVO_TEXT(txtBlank146, u""),
    /* 147 */ TERVO_TEXT(txtBlank147, u""),
    /* 148 */ TERVO_TEXT(txtCo2HeatingDays, u"Heating days per year"),
    /* 149 */ TERVO_TEXT(txtCo2OperatingHours, u"Operating hours per day"),
    /* 150 */ TERVO_TEXT(txtCo2Efficiency, u"Heating system efficiency"),
    /* 151 */ TERVO_TEXT(txtCo2CostSavings, u"Cost saving per year "),
    /* 152 */ TERVO_TEXT(txtCo2Product, u"Product"),
    /* 153 */ TERVO_TEXT(txtBlank153, u""),
    /* 154 */ TERVO_TEXT(txtCo2FlowTemp2, u"Flow temperature"),
    /* 155 */ TERVO_TEXT(txtCo2OutsideTemp, u"Outside temperature"),
    /* 156 */ TERVO_TEXT(txtCo2OilPrice, u"Heating oil price per litre"),
    /* 157 */ TERVO_TEXT(txtUnitLitre, u"l"),
    /* 158 */ TERVO_TEXT(txtUnitKilogram, u"kg"),
    /* 159 */ TERVO_TEXT(txtUnitDays, u"days"),
    /* 160 */ TERVO_TEXT(txtBlank160, u""),
    /* 161 */ TERVO_TEXT(txtStart, u"Start"),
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
    /* 190 */ TERVO_TEXT(txtMsgPipeLengthRange, u"Pipe length too low for calculation! Setting default value."),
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
                         u"the daily operating hours, the oil price and the efficiency of the heating. This "
                         u"only applies when the medium is warmer than the surrounding air. For media colder "
                         u"than the air, such as chilled water or refrigerants, such a calculation makes no "
                         u"sense and is therefore not offered."),
    /* 195 */ TERVO_TEXT(txtBlank195, u""),
    /* 196 */ TERVO_TEXT(txtBlank196, u""),
    /* 197 */ TERVO_TEXT(txtCo2ReductionUnit, u" kg"),
    /* 198 */ TERVO_TEXT(txtRecommendSlabs,
                         u"For pipes with a diameter of 115 mm (4.5 in) and more, insulation with rolls or slabs is "
                         u"recommended as an alternative. On large diameters they are usually easier and "
                         u"cheaper to fit than tubes. If you choose rolls or slabs, repeat the calculation "
                         u"with the chosen material, as its thermal conductivity may differ."),
    /* 199 */ TERVO_TEXT(txtNoCo2Value, u"-"),
    /* 200 */ TERVO_TEXT(txtAboutNote,
                         u"The calculation results are for guidance only and do not replace engineering "
                         u"design."),
    /* 201 */ TERVO_TEXT(txtMsgLengthLimitFmt, u"Text longer than %d characters may not fit in the report."),
    /* 202 */ TERVO_TEXT(txtInfoPolyethylene,
                         u"Please note: for polyethylene tubes in refrigeration and air-conditioning "
                         u"systems, other factors matter besides the operating temperature range. They "
                         u"include, for example, the water vapour diffusion resistance, tight seams and "
                         u"joints and the operating conditions. Insufficient vapour protection lets moisture "
                         u"build up in the insulation over time and the heat loss rise. Detailed information "
                         u"is available from the manufacturer's technical department."),
    /* 203 */ TERVO_TEXT(txtProductSizeSuffix, u" (tubes)"),
    /* 204 */ TERVO_TEXT(txtBlank204, u""),
    /* 205 */ TERVO_TEXT(txtBlank205, u""),
    /* 206 */ TERVO_TEXT(txtBlank206, u""),
    /* 207 */ TERVO_TEXT(txtBlank207, u""),
    /* 208 */ TERVO_TEXT(txtBlank208, u""),
    /* 209 */ TERVO_TEXT(txtBlank209, u""),
    /* 210 */ TERVO_TEXT(txtBlank210, u""),
    /* 211 */ TERVO_TEXT(txtBlank211, u""),
    /* 212 */ TERVO_TEXT(txtMsgEnterSensibleValuesFmt, u"Please enter sensible values (%s)!"),
    // The advanced calculations.
    /* 213 */ TERVO_TEXT(txtAdvancedCalculations, u"Advanced calculations"),
    /* 214 */ TERVO_TEXT(txtTitlePersonnelPipe, u"Personnel protection: pipe insulation thickness"),
    /* 215 */ TERVO_TEXT(txtTitlePersonnelSheet, u"Personnel protection: flat surface insulation thickness"),
    /* 216 */ TERVO_TEXT(txtTitleEconomicPipe, u"Economic pipe insulation thickness"),
    /* 217 */ TERVO_TEXT(txtTitleEconomicSheet, u"Economic flat surface insulation thickness"),
    /* 218 */ TERVO_TEXT(txtTitleMultiLayerPipe, u"Multi-layer pipe insulation"),
    /* 219 */ TERVO_TEXT(txtTitleMultiLayerSheet, u"Multi-layer flat surface insulation"),
    /* 220 */ TERVO_TEXT(txtButtonPersonnelPipe, u"Personnel protection: pipe"),
    /* 221 */ TERVO_TEXT(txtButtonPersonnelSheet, u"Personnel protection: surface"),
    /* 222 */ TERVO_TEXT(txtButtonEconomicPipe, u"Economic thickness: pipe"),
    /* 223 */ TERVO_TEXT(txtButtonEconomicSheet, u"Economic thickness: surface"),
    /* 224 */ TERVO_TEXT(txtButtonMultiLayerPipe, u"Multi-layer insulation: pipe"),
    /* 225 */ TERVO_TEXT(txtButtonMultiLayerSheet, u"Multi-layer insulation: surface"),
    /* 226 */ TERVO_TEXT(txtInfoPersonnel,
                         u"The smallest insulation thickness at which the outer surface of a hot pipe or "
                         u"piece of equipment does not get hotter than the allowed temperature. The surface "
                         u"heat transfer coefficient h can be entered or calculated with the h button: it is "
                         u"then determined at the temperature of the surface itself. Typical limits: 60 °C "
                         u"(140 °F) for industrial areas (contact up to 5 s), 52 °C (125.6 °F) for public "
                         u"areas, 45 °C (113 °F) for metal cladding."),
    /* 227 */ TERVO_TEXT(txtInfoEconomic,
                         u"The insulation thickness with the lowest annual cost: the cost of the heat lost "
                         u"during operation plus the annuity of the cost of the insulation and its "
                         u"maintenance. The optimum is searched for in a range of thicknesses or among "
                         u"listed thicknesses (for example 30; 40; 50). The recommended thickness also "
                         u"allows for personnel protection and condensation prevention if a surface "
                         u"temperature limit and an air humidity are given (empty field - the condition is "
                         u"not considered)."),
    /* 228 */ TERVO_TEXT(txtInfoMultiLayer,
                         u"Heat loss and temperature distribution in insulation of two or three layers of "
                         u"different materials. The thermal conductivity of each layer is taken at the mean "
                         u"temperature of its surfaces; each layer is checked against the temperature limits "
                         u"of its material. A third layer of thickness 0 is ignored."),
    /* 229 */ TERVO_TEXT(txtSurfaceTempLimit, u"Surface temperature limit"),
    /* 230 */ TERVO_TEXT(txtMaxThickness, u"Maximum insulation thickness"),
    /* 231 */ TERVO_TEXT(txtPresetIndustrial, u"60 °C: industrial, 5 s contact"),
    /* 232 */ TERVO_TEXT(txtPresetPublic, u"52 °C: public areas"),
    /* 233 */ TERVO_TEXT(txtPresetJacket, u"45 °C: metal cladding"),
    /* 234 */ TERVO_TEXT(txtLayerMaterial1, u"Layer 1 material (inner)"),
    /* 235 */ TERVO_TEXT(txtLayerThickness1, u"Layer 1 thickness"),
    /* 236 */ TERVO_TEXT(txtLayerMaterial2, u"Layer 2 material"),
    /* 237 */ TERVO_TEXT(txtLayerThickness2, u"Layer 2 thickness"),
    /* 238 */ TERVO_TEXT(txtLayerMaterial3, u"Layer 3 material"),
    /* 239 */ TERVO_TEXT(txtLayerThickness3, u"Layer 3 thickness (0 - no layer)"),
    /* 240 */ TERVO_TEXT(txtHeatingEfficiency, u"Heat supply efficiency"),
    /* 241 */ TERVO_TEXT(txtOperatingHoursYear, u"Operating hours per year"),
    /* 242 */ TERVO_TEXT(txtEnergyPrice, u"Heat energy price per kWh"),
    /* 243 */ TERVO_TEXT(txtInterestRate, u"Interest rate"),
    /* 244 */ TERVO_TEXT(txtServiceLife, u"Insulation service life"),
    /* 245 */ TERVO_TEXT(txtPriceEscalation, u"Energy price escalation"),
    /* 246 */ TERVO_TEXT(txtMaintenance, u"Maintenance (share of investment)"),
    /* 247 */ TERVO_TEXT(txtCostFixed, u"Fixed installation cost"),
    /* 248 */ TERVO_TEXT(txtCostPerVolume, u"Insulation cost per m3"),
    /* 249 */ TERVO_TEXT(txtCostJacket, u"Cladding cost per m2"),
    /* 250 */ TERVO_TEXT(txtThicknessFrom, u"Thickness range: from"),
    /* 251 */ TERVO_TEXT(txtThicknessTo, u"Thickness range: to"),
    /* 252 */ TERVO_TEXT(txtThicknesses, u"Or a list of thicknesses"),
    /* 253 */ TERVO_TEXT(txtEconomicThickness, u"Economic insulation thickness"),
    /* 254 */ TERVO_TEXT(txtAnnualCost, u"Annual cost at optimum"),
    /* 255 */ TERVO_TEXT(txtPayback, u"Payback period"),
    /* 256 */ TERVO_TEXT(txtPaybackDiscounted, u"Discounted payback period"),
    /* 257 */ TERVO_TEXT(txtRecommendedThickness, u"Recommended thickness"),
    /* 258 */ TERVO_TEXT(txtGoverning, u"Governing criterion"),
    /* 259 */ TERVO_TEXT(txtGovEconomic, u"economics"),
    /* 260 */ TERVO_TEXT(txtGovPersonnel, u"personnel protection"),
    /* 261 */ TERVO_TEXT(txtGovCondensation, u"condensation prevention"),
    /* 262 */ TERVO_TEXT(txtInterfaceTemp1, u"Temperature between layers 1 and 2"),
    /* 263 */ TERVO_TEXT(txtInterfaceTemp2, u"Temperature between layers 2 and 3"),
    /* 264 */ TERVO_TEXT(txtLayerCheck, u"Layer check (margin to limit)"),
    /* 265 */ TERVO_TEXT(txtLayerMarginFmt, u"layer %1: %2 K"),
    /* 266 */ TERVO_TEXT(txtErrLayerTooHot,
                         u"Layer %1 (%2): temperature %3 °C is above the material limit of %4 °C!"),
    /* 267 */ TERVO_TEXT(txtErrLayerTooCold,
                         u"Layer %1 (%2): temperature %3 °C is below the material limit of %4 °C!"),
    /* 268 */ TERVO_TEXT(txtLayerThicknessHintFmt,
                         u"To keep layer %1 within its limits, layer %2 must be at least %3 mm thick."),
    /* 269 */ TERVO_TEXT(txtNoInsulationNeeded, u"no insulation needed"),
    /* 270 */ TERVO_TEXT(txtNeverPaysBack, u"never"),
    /* 271 */ TERVO_TEXT(txtMsgLimitAtOrBelowAmbient,
                         u"The surface temperature limit must be above the ambient temperature!"),
    /* 272 */ TERVO_TEXT(txtMsgLimitNotReachableFmt,
                         u"Even at %1 mm the surface temperature would be %2 °C, above the limit!"),
    /* 273 */ TERVO_TEXT(txtMsgExtendRange,
                         u"The optimum lies at the edge of the thickness range: widen the range."),
    /* 274 */ TERVO_TEXT(txtMsgThicknessList,
                         u"Thickness list: enter thicknesses in mm separated by semicolons, e.g. 30; 40; 50."),
    /* 275 */ TERVO_TEXT(txtMsgNoSaving,
                         u"The insulation does not reduce the heat loss: no payback is calculated."),
    /* 276 */ TERVO_TEXT(txtUnitWattPerMetre, u"W/m"),
    /* 277 */ TERVO_TEXT(txtUnitWattPerSquareMetre, u"W/m2"),
    /* 278 */ TERVO_TEXT(txtUnitHoursPerYear, u"h/year"),
    /* 279 */ TERVO_TEXT(txtUnitPercentPerYear, u"%/year"),
    /* 280 */ TERVO_TEXT(txtUnitYears, u"years"),
    /* 281 */ TERVO_TEXT(txtUnitCurrencyPerMetre, u"RUB/m"),
    /* 282 */ TERVO_TEXT(txtUnitCurrencyPerSquareMetre, u"RUB/m2"),
    /* 283 */ TERVO_TEXT(txtUnitCurrencyPerCubicMetre, u"RUB/m3"),
    /* 284 */ TERVO_TEXT(txtUnitCurrencyPerMetreYear, u"RUB/(m·year)"),
    /* 285 */ TERVO_TEXT(txtUnitCurrencyPerSquareMetreYear, u"RUB/(m2·year)"),
    /* 286 */ TERVO_TEXT(txtUnitKelvin, u"K"),
    /* 287 */ TERVO_TEXT(txtPlotThickness, u"Insulation thickness, mm"),
    /* 288 */ TERVO_TEXT(txtPlotSurfaceTemp, u"Surface temperature, °C"),
    /* 289 */ TERVO_TEXT(txtPlotYearlyCost, u"Annual cost, RUB"),
    /* 290 */ TERVO_TEXT(txtPlotHeatCost, u"heat loss"),
    /* 291 */ TERVO_TEXT(txtPlotInvestment, u"investment and maintenance"),
    /* 292 */ TERVO_TEXT(txtPlotTotal, u"total"),
    /* 293 */ TERVO_TEXT(txtPlotDistance, u"Distance from the wall, mm"),
    /* 294 */ TERVO_TEXT(txtPlotTemperature, u"Temperature, °C"),
    /* 295 */ TERVO_TEXT(txtPlotProfile, u"temperature in the insulation"),
    /* 296 */ TERVO_TEXT(txtPlotLimit, u"limit"),
    /* 297 */ TERVO_TEXT(txtPlotOptimum, u"optimum"),
    /* 298 */ TERVO_TEXT(txtPlotChosen, u"selected"),
    /* 299 */ TERVO_TEXT(txtHelpBack, u"Back"),
    /* 300 */ TERVO_TEXT(txtHelpForward, u"Forward"),
    /* 301 */ TERVO_TEXT(txtHelpHome, u"Home"),
    /* 302 */ TERVO_TEXT(txtHelpOpenInBrowser, u"Open in browser"),
    /* 303 */ TERVO_TEXT(txtMsgNoBrowser, u"Could not open the page in the browser."),
    /* 304 */ TERVO_TEXT(txtSavePdf, u"Save PDF"),
    /* 305 */ TERVO_TEXT(txtErrLineNotANumberFmt, u"Calculation failed! Field “%1”: “%2” is not a number."),
    /* 306 */ TERVO_TEXT(txtErrOpenDocumentFmt, u"Could not open “%1”."),
    /* 307 */ TERVO_TEXT(txtMenuLanguage, u"Language / Язык"),
    /* 308 */ TERVO_TEXT(txtLanguageRussian, u"Русский"),
    /* 309 */ TERVO_TEXT(txtLanguageEnglish, u"English"),
    /* 310 */ TERVO_TEXT(txtMenuUnits, u"Units"),
    /* 311 */ TERVO_TEXT(txtUnitsMetric, u"Metric (°C, mm, W)"),
    /* 312 */ TERVO_TEXT(txtUnitsUs, u"US customary (°F, in, Btu)"),
    /* 313 */ TERVO_TEXT(txtPricePerKwh, u"Energy price per kWh"),
    /* 314 */ TERVO_TEXT(txtPricePerMmbtu, u"Energy price per MMBtu"),
    /* 315 */ TERVO_TEXT(txtCostPerMmbtu, u"Energy cost per MMBtu"),
    /* 316 */ TERVO_TEXT(txtBlank316, u""),
    // The about window's address block.
    /* 317 */ TERVO_TEXT(txtAboutCopyright, u"© Tervo LLC"),
    /* 318 */ TERVO_TEXT(txtAboutCompany, u"Tervo LLC — thermal insulation materials"),
    /* 319 */ TERVO_TEXT(txtAboutAddress, u"1 Primernaya St., Moscow 123456, Russia"),
    /* 320 */ TERVO_TEXT(txtAboutPhone, u"Tel.: +7 (495) 555-01-23, fax: +7 (495) 555-01-24"),
    // The CO2 dialog's oil price in US units.
    /* 321 */ TERVO_TEXT(txtCo2OilPricePerGallon, u"Heating oil price per gallon"),
    /* 322 */ TERVO_TEXT(txtMsgThicknessListInches,
                         u"Thickness list: enter thicknesses in inches separated by semicolons, e.g. 1; 1.5; 2."),
    // The economic thickness's costs in US units.
    /* 323 */ TERVO_TEXT(txtCostPerCubicFoot, u"Insulation cost per ft³"),
    /* 324 */ TERVO_TEXT(txtCostJacketPerSquareFoot, u"Cladding cost per ft²"),
    // The CO2 dialog's oil and CO2 per metre of pipe or square metre of surface.
    /* 325 */ TERVO_TEXT(txtUnitLitrePerMetre, u"l/m"),
    /* 326 */ TERVO_TEXT(txtUnitLitrePerSquareMetre, u"l/m2"),
    /* 327 */ TERVO_TEXT(txtUnitKilogramPerMetre, u"kg/m"),
    /* 328 */ TERVO_TEXT(txtUnitKilogramPerSquareMetre, u"kg/m2"),
}};
// clang-format on

static_assert(inIndexOrder(kEnglish), "text table lines must be complete and in index order");

} // namespace

// Returns a reference to kEnglish, a constexpr object at namespace scope with static storage, so
// the reference stays valid for the whole run. Each call yields the same object and copies
// nothing. Because kEnglish sits in an unnamed namespace, this function is the only way other
// files can reach the table.
const ShippedTable& englishTexts()
{
    // The table is a compile-time constant, so the texts this returns are fixed when the program
    // is built and cannot be changed while it runs.
    return kEnglish;
}

} // namespace tervo
